#pragma once
// What every area of the Win32 view works with: the core it shows, the
// runner its handlers go through, the boxes' counter, the focus tracker and
// the layout that places each control in twips, and the controls' tooltips.

#include <windows.h>

#include <memory>
#include <vector>

#include "app/follow.h"
#include "app/handler_runner.h"
#include "app/main_window.h"
#include "app/win32/dialogs.h"
#include "app/win32/focus_tracker.h"
#include "app/win32/tool_tips.h"
#include "app/win32/win32_edge.h"

namespace gly::win32 {

// The controls with their places in twips, placed again when the DPI changes.
class Layout {
  public:
    using FontOf = HFONT Fonts::*;

    explicit Layout(HWND window) : window_(window), scale_(dpiOf(window)) {
        fonts_ = std::make_unique<Fonts>(scale_.dpi());
    }
    const Scale& scale() const { return scale_; }
    const Fonts& fonts() const { return *fonts_; }
    HWND window() const { return window_; }

    // A child control of the window, placed and kept in place.
    HWND add(const wchar_t* className, const std::wstring& text, DWORD style, int id, int left,
             int top, int width, int height, FontOf font, DWORD exStyle = 0);
    // A line one pixel wide from (x1, y1) to (x2, y2), in twips; horizontal or vertical.
    HWND addLine(int x1, int y1, int x2, int y2);
    // Places every control again at this DPI, with fonts made for it.
    void rescale(UINT dpi);

    // How many controls were added so far, to name those added after.
    size_t count() const { return placed_.size(); }
    // The controls added from the `first`th on follow room beyond the
    // window's own size as `how` says (app/follow.h).
    void follow(size_t first, unsigned how);
    // The room beyond the window's own size, in pixels (less than none where
    // the screen is short), and how far the content is scrolled up; places
    // every control again. Whether either changed.
    bool setRoom(SIZE room, int scrolled);
    SIZE room() const { return room_; }
    int scrolled() const { return scrolled_; }
    // Shows or hides the controls added from the `first`th to before the `end`th.
    void show(size_t first, size_t end, bool shown) const;

  private:
    struct Placed {
        HWND control;
        int left, top, width, height;
        FontOf font;
        bool line;
        unsigned follow = 0;
    };
    void place(const Placed& placed) const;

    HWND window_;
    Scale scale_;
    std::unique_ptr<Fonts> fonts_;
    std::vector<Placed> placed_;
    SIZE room_{0, 0};
    int scrolled_ = 0;
};

struct ViewContext {
    MainWindow& core;
    HandlerRunner& runner;
    Win32Dialogs& dialogs;
    FocusTracker& focus;
    Layout& layout;
    ToolTips& tips;

    // Runs a core handler through the runner.
    template <class Handler>
    void run(Handler&& handler) {
        runner.run(std::forward<Handler>(handler));
    }
};

}  // namespace gly::win32
