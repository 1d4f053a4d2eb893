#include <algorithm>
#include <cstdlib>

#include "app/win32/view_context.h"

namespace gly::win32 {

HWND Layout::add(const wchar_t* className, const std::wstring& text, DWORD style, int id, int left,
                 int top, int width, int height, FontOf font, DWORD exStyle) {
    HWND control = makeChild(window_, className, text, style | WS_CLIPSIBLINGS, id, scale_, left,
                             top, width, height, font ? (*fonts_).*font : nullptr, exStyle);
    placed_.push_back({control, left, top, width, height, font, false});
    return control;
}

HWND Layout::addLine(int x1, int y1, int x2, int y2) {
    HWND line = makeChild(window_, L"STATIC", L"", SS_BLACKRECT | WS_CLIPSIBLINGS, 0, scale_, 0, 0,
                          0, 0, nullptr);
    placed_.push_back({line, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
                       std::abs(y2 - y1), nullptr, true});
    place(placed_.back());
    return line;
}

void Layout::place(const Placed& placed) const {
    int width = scale_.pixels(placed.width), height = scale_.pixels(placed.height);
    if (placed.line) {
        width = std::max(1, width);
        height = std::max(1, height);
    }
    const auto room = [&](unsigned how, LONG extent) { return placed.follow & how ? extent : 0; };
    SetWindowPos(placed.control, nullptr, scale_.pixels(placed.left) + room(kMovesRight, room_.cx),
                 scale_.pixels(placed.top) + room(kMovesDown, room_.cy) - scrolled_,
                 width + room(kWidens, room_.cx), height + room(kGrowsTaller, room_.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Layout::follow(size_t first, unsigned how) {
    for (size_t i = first; i < placed_.size(); ++i) placed_[i].follow = how;
}

bool Layout::setRoom(SIZE room, int scrolled) {
    if (room.cx == room_.cx && room.cy == room_.cy && scrolled == scrolled_)
        return false;
    room_ = room;
    scrolled_ = scrolled;
    for (const Placed& placed : placed_) place(placed);
    return true;
}

void Layout::show(size_t first, size_t end, bool shown) const {
    for (size_t i = first; i < end && i < placed_.size(); ++i)
        ShowWindow(placed_[i].control, shown ? SW_SHOWNA : SW_HIDE);
}

void Layout::rescale(UINT dpi) {
    scale_ = Scale(dpi);
    auto fonts = std::make_unique<Fonts>(dpi);
    for (const Placed& placed : placed_) {
        place(placed);
        if (placed.font)
            SendMessageW(placed.control, WM_SETFONT,
                         reinterpret_cast<WPARAM>((*fonts).*placed.font), TRUE);
    }
    fonts_ = std::move(fonts);
}

}  // namespace gly::win32
