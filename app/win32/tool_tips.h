#pragma once
// The tooltips of the window's controls: one tooltip window that shows, for
// each control or area of a control, the core's text for its name
// (app/tool_tips.h).

#include <windows.h>

#include <string>
#include <string_view>

namespace gly::win32 {

class ToolTips {
  public:
    // The tooltip window belongs to `window` and goes with it.
    explicit ToolTips(HWND window);

    // `control` shows the tip of the control named `name`.
    void add(HWND control, std::string_view name);
    // The area `id` of `control` (in its pixels) shows the tip of `name`;
    // placed again by the same call.
    void addArea(HWND control, UINT_PTR id, const RECT& area, std::string_view name);
    // `control` shows `text` as its tip, or none while it is empty; given
    // anew by the same call.
    void show(HWND control, const std::wstring& text);

  private:
    HWND window_;
    HWND tips_;
};

}  // namespace gly::win32
