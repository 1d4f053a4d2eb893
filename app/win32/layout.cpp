#include "app/win32/layout.h"

#include <algorithm>
#include <utility>

#include "app/win32/text_edge.h"
#include "app/window_state.h"

namespace gly::win32 {
namespace {

HFONT makeFont(const wchar_t* face, double points, bool bold, UINT dpi,
               DWORD quality = CLEARTYPE_QUALITY) {
    const int height = -static_cast<int>(points * dpi / 72.0 + 0.5);
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                       DEFAULT_PITCH | FF_SWISS, face);
}

// Where a label's text lies in its box. A right-aligned label names the
// field right of it and is centred from top to bottom, in line with the
// field's text; the others have their text at the top. (Windows cannot ask
// a label the size its text needs: one that takes that size has its box as
// the bound.)
DWORD labelStyle(const ControlDescription& label) {
    const DWORD across = label.align == TextAlign::Left     ? SS_LEFT
                         : label.align == TextAlign::Centre ? SS_CENTER
                                                            : SS_RIGHT;
    return label.align == TextAlign::Right ? across | SS_CENTERIMAGE : across;
}

// The standard control of a kind: its window class and styles; none for an
// area, and for the kinds each view makes as its own. A drop-down list's box
// is as high as the list it drops; closed, its height follows its font.
struct Standard {
    const wchar_t* className;
    DWORD style = 0;
    DWORD exStyle = 0;
};

Standard standardOf(const ControlDescription& control) {
    using enum ControlKind;
    switch (control.kind) {
        case Group:
            return {L"BUTTON", BS_GROUPBOX};
        case Label:
            return {L"STATIC", labelStyle(control)};
        case TextBox:
            return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Button:
            return {L"BUTTON", BS_PUSHBUTTON};
        case DropDownList:
            return {L"COMBOBOX", WS_VSCROLL | CBS_DROPDOWNLIST};
        case ListBox:
            return {L"LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE};
        case Line:
            return {L"STATIC", SS_BLACKRECT};
        case Area:  // no window of its own
        case FrameList:
        case ColourBox:
        case Picture:
        case GamePicture:
            break;
    }
    return {nullptr};
}

// Whether the control shows a caption, or rows, in a font.
bool hasText(ControlKind kind) {
    using enum ControlKind;
    return kind != Line && kind != ColourBox && kind != Picture && kind != GamePicture &&
           kind != Area;
}

std::wstring captionOf(const ControlDescription& control) {
    const std::string caption(control.caption);
    return control.kind == ControlKind::Button ? buttonCaption(caption) : wideOfCaption(caption);
}

}  // namespace

UINT dpiOf(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

HFONT makeNameCellFont(UINT dpi, bool smooth) {
    return makeFont(L"Copperplate Gothic Light", 11.25, true, dpi,
                    smooth ? CLEARTYPE_QUALITY : NONANTIALIASED_QUALITY);
}

Fonts::Fonts(UINT dpi)
    : arial(makeFont(L"Arial", 8.25, true, dpi)),
      plain(makeFont(L"Arial", 8.25, false, dpi)),
      nameField(makeFont(L"Copperplate Gothic Light", 9.75, true, dpi)),
      nameCell(makeNameCellFont(dpi, true)),
      heading(makeFont(L"Arial", 12, true, dpi)) {}

Fonts::~Fonts() {
    for (HFONT font : {arial, plain, nameField, nameCell, heading}) DeleteObject(font);
}

HWND makeChild(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style, int id,
               const Scale& scale, int left, int top, int width, int height, HFONT font,
               DWORD exStyle) {
    HWND child = CreateWindowExW(
        exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, scale.pixels(left),
        scale.pixels(top), scale.pixels(width), scale.pixels(height), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (font)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

Layout::Layout(HWND window)
    : window_(window), scale_(dpiOf(window)), fonts_(std::make_unique<Fonts>(scale_.dpi())) {}

HFONT Layout::font(FontRole role) const {
    switch (role) {
        case FontRole::Arial:
            return fonts_->arial;
        case FontRole::Heading:
            return fonts_->heading;
        case FontRole::NameField:
            return fonts_->nameField;
        case FontRole::Plain:
            break;
    }
    return fonts_->plain;
}

HWND Layout::add(const ControlDescription& control, int id) {
    const Standard standard = standardOf(control);
    if (!standard.className)
        return nullptr;
    return add(control, id, standard.className, standard.style, standard.exStyle);
}

HWND Layout::add(const ControlDescription& control, int id, const wchar_t* className, DWORD style,
                 DWORD exStyle) {
    // A picture shows through its parent's box, which clips it; its own box
    // says where it is drawn in there.
    const ControlDescription placed =
        placedIn(control.kind == ControlKind::Picture ? control.parent : control.name);
    const bool line = control.kind == ControlKind::Line;
    if (focusControlOf(control.name) != Control::None)
        style |= WS_TABSTOP;
    const TwipsBox& box = placed.box;
    const bool text = hasText(control.kind);
    HWND made = line ? makeChild(window_, className, L"", style | WS_CLIPSIBLINGS, id, scale_, 0, 0,
                                 0, 0, nullptr, exStyle)
                     : makeChild(window_, className, text ? captionOf(control) : L"",
                                 style | WS_CLIPSIBLINGS, id, scale_, box.left, box.top, box.width,
                                 box.height, text ? font(control.font) : nullptr, exStyle);
    placed_.push_back({control.name, made, box, control.font, text, line, placed.follow});
    if (line)
        place(placed_.back());
    return made;
}

HWND Layout::control(std::string_view name) const {
    for (const Placed& placed : placed_) {
        if (placed.name == name)
            return placed.control;
    }
    return nullptr;
}

std::vector<HWND> Layout::controlsOf(std::string_view name) const {
    std::vector<HWND> controls;
    for (const Placed& placed : placed_) {
        if (placed.name == name ||
            (placed.name.starts_with(name) && placed.name.size() > name.size() &&
             placed.name[name.size()] == '_'))
            controls.push_back(placed.control);
    }
    return controls;
}

void Layout::place(const Placed& placed) const {
    int width = scale_.pixels(placed.box.width), height = scale_.pixels(placed.box.height);
    if (placed.line) {
        width = std::max(1, width);
        height = std::max(1, height);
    }
    const auto room = [&](unsigned how, LONG extent) { return placed.follow & how ? extent : 0; };
    SetWindowPos(placed.control, nullptr,
                 scale_.pixels(placed.box.left) + room(kMovesRight, room_.cx),
                 scale_.pixels(placed.box.top) + room(kMovesDown, room_.cy) - scrolled_,
                 width + room(kWidens, room_.cx), height + room(kGrowsTaller, room_.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE);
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
    // The old fonts go once no control shows them.
    const std::unique_ptr<Fonts> old = std::exchange(fonts_, std::make_unique<Fonts>(dpi));
    for (const Placed& placed : placed_) {
        place(placed);
        if (placed.hasText)
            SendMessageW(placed.control, WM_SETFONT, reinterpret_cast<WPARAM>(font(placed.font)),
                         TRUE);
    }
}

}  // namespace gly::win32
