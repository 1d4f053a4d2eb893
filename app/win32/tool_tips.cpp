#include "app/win32/tool_tips.h"

#include <commctrl.h>

#include <string>

#include "app/tool_tips.h"
#include "app/win32/layout.h"
#include "app/win32/text_edge.h"

namespace gly::win32 {
namespace {

constexpr int kTipWidth = 5400;  // twips: longer tips wrap

// Adds the tool with this tip, or places it again; an empty tip removes it.
void addTool(HWND tips, TTTOOLINFOW& tool, std::wstring text) {
    // The size every common controls version takes (without lpReserved).
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = text.data();
    SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text.empty())
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// A tool that is the whole control.
TTTOOLINFOW wholeControl(HWND window, HWND control) {
    TTTOOLINFOW tool{};
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

}  // namespace

ToolTips::ToolTips(HWND window)
    : window_(window),
      tips_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                            GetModuleHandleW(nullptr), nullptr)) {
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, Scale(dpiOf(window)).pixels(kTipWidth));
}

void ToolTips::add(HWND control, std::string_view name) {
    TTTOOLINFOW tool = wholeControl(window_, control);
    addTool(tips_, tool, wideOfName(toolTipOf(name)));
}

void ToolTips::show(HWND control, const std::wstring& text) {
    TTTOOLINFOW tool = wholeControl(window_, control);
    addTool(tips_, tool, text);
}

void ToolTips::addArea(HWND control, UINT_PTR id, const RECT& area, std::string_view name) {
    TTTOOLINFOW tool{};
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = control;
    tool.uId = id;
    tool.rect = area;
    addTool(tips_, tool, wideOfName(toolTipOf(name)));
}

}  // namespace gly::win32
