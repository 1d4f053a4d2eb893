/*
 * Shows the core's frame list in a subclassed, owner-drawn list box and hands its input to the
 * core. procedure() answers the button and move messages itself, so the control does not change
 * the selection on a click; press(), release(), dragTo() and moveByKey() call the core through
 * context_.run. refresh() goes the other way and copies entries, selection and current frame into
 * the control. showRows() turns the recorded entries into rows_, which draw() paints from, so it
 * has to run after each change of entries, colour code switch or game.
 */
#include "frames/win32/frame_list_box.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "name/palette.h"

namespace gly::win32 {
namespace {

// The list key a virtual key is, if any.
std::optional<ListKey> listKeyOf(WPARAM key) {
    switch (key) {
        case VK_UP:
            return ListKey::Up;
        case VK_DOWN:
            return ListKey::Down;
        case VK_PRIOR:
            return ListKey::PageUp;
        case VK_NEXT:
            return ListKey::PageDown;
        case VK_HOME:
            return ListKey::Home;
        case VK_END:
            return ListKey::End;
        // moveByKey() then returns false and the key goes on to the list box.
        default:
            return std::nullopt;
    }
}

// Together with the procedure this identifies the subclass, so setting and removing it must use
// the same value.
constexpr UINT_PTR kSubclassId = 0x6C7374;  // "lst"
// The ground and plain text of the list in game colours.
constexpr COLORREF kDarkGround = RGB(0x20, 0x20, 0x20);
constexpr COLORREF kLightText = RGB(0xC8, 0xC8, 0xC8);

// During a drag the pointer may be above the list. Without the sign a y of -1 would read as 65535,
// far below it.
short signedHigh(LPARAM l) {
    return static_cast<short>(HIWORD(l));
}

int rowCount(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
}

}  // namespace

FrameListBox::FrameListBox(ViewContext context, const ControlDescription& control)
    : context_(context), font_(control.font) {
    // LBS_HASSTRINGS makes the box keep its own copy of each text, which refresh() needs because
    // it passes temporaries.
    list_ = context_.layout.add(control, controlIdOf(control.name), L"LISTBOX",
                                WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                                    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                                WS_EX_CLIENTEDGE);
    context_.adopt(list_, control.name);
    // The object's address comes back to procedure() as its data, so the object must not move
    // while the subclass is set.
    SetWindowSubclass(list_, procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    shownCodes_ = context_.core.state().showColourCodes;
    shownGame_ = context_.core.state().game;
    darkGround_ = CreateSolidBrush(kDarkGround);
}

FrameListBox::~FrameListBox() {
    DeleteObject(darkGround_);
}

// Only the dark brush belongs to this object; the system's brush must not be deleted, so callers
// never free what they get.
HBRUSH FrameListBox::ground() const {
    return shownCodes_ ? GetSysColorBrush(COLOR_WINDOW) : darkGround_;
}

void FrameListBox::refresh() {
    const FrameList& frames = context_.core.state().frames;
    const auto& entries = frames.entries();
    // Any difference refills the whole box, with drawing off meanwhile. The top row is kept as far
    // as the new length allows: top 40 with 10 entries left asks for row 9.
    if (entries != shownEntries_) {
        const int top = static_cast<int>(SendMessageW(list_, LB_GETTOPINDEX, 0, 0));
        SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
        // This drops the selection too; the loop further down sets it again.
        SendMessageW(list_, LB_RESETCONTENT, 0, 0);
        for (const auto& entry : entries)
            SendMessageW(list_, LB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(wideOfName(entry).c_str()));
        SendMessageW(list_, LB_SETTOPINDEX, std::min(top, std::max(0, rowCount(list_) - 1)), 0);
        SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
        // Recorded before showRows(), which builds the rows from this copy.
        shownEntries_ = entries;
        showRows();
    } else if (shownCodes_ != context_.core.state().showColourCodes ||
               shownGame_ != context_.core.state().game) {
        showRows();
    }
    const auto& selected = frames.selection();
    for (int row = 0; row < rowCount(list_); ++row) {
        const bool wanted = row < static_cast<int>(selected.size()) && selected[row];
        // LB_GETSEL is positive for a selected row, 0 for another and negative on an error. Asking
        // first spares unchanged rows a redraw.
        if ((SendMessageW(list_, LB_GETSEL, row, 0) > 0) != wanted)
            SendMessageW(list_, LB_SETSEL, wanted, row);
    }
    const int current = frames.current();
    // Moving the caret leaves the selection alone. With no current frame it stays where it was.
    if (current >= 0 && SendMessageW(list_, LB_GETCARETINDEX, 0, 0) != current)
        SendMessageW(list_, LB_SETCARETINDEX, current, FALSE);
}

// How each row looks follows the entries, the colour codes' switch and the
// game's name rules.
void FrameListBox::showRows() {
    const MainWindowState& state = context_.core.state();
    // refresh() compares these with the state to see whether the look is out of date.
    shownCodes_ = state.showColourCodes;
    shownGame_ = state.game;
    rows_.clear();
    for (const auto& entry : shownEntries_)
        rows_.push_back(frameRow(entry, shownCodes_, state.gameProfile().names));
    // A new look alone changes no string in the control, so the repaint has to be asked for.
    InvalidateRect(list_, nullptr, TRUE);
}

void FrameListBox::measure(MEASUREITEMSTRUCT& item) const {
    HDC dc = GetDC(list_);
    const HGDIOBJ old = SelectObject(dc, context_.layout.font(font_));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The old font goes back before the context is released.
    SelectObject(dc, old);
    ReleaseDC(list_, dc);
    // The two extra pixels leave one above and one below the warning icon, whose side draw() takes
    // as the row height less 2.
    item.itemHeight = static_cast<UINT>(metrics.tmHeight + 2);
}

void FrameListBox::draw(const DRAWITEMSTRUCT& item) const {
    const int row = static_cast<int>(item.itemID);
    // An empty list draws only its focus mark, where a first row would be.
    if (item.itemID == static_cast<UINT>(-1)) {
        if (item.itemState & ODS_FOCUS)
            DrawFocusRect(item.hDC, &item.rcItem);
        return;
    }
    // A row that the box has but rows_ does not yet is left undrawn; showRows() asks for a repaint
    // once it has built them.
    if (row >= static_cast<int>(rows_.size()))
        return;
    const bool selected = item.itemState & ODS_SELECTED;
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : ground());
    // Every row keeps room for the mark, so that the entries stay aligned.
    const int side = item.rcItem.bottom - item.rcItem.top - 2;
    if (rows_[row].marked) {
        // A shared icon stays the system's, so it is not destroyed here.
        HICON warning = static_cast<HICON>(LoadImageW(
            nullptr, MAKEINTRESOURCEW(32515) /* IDI_WARNING */, IMAGE_ICON, side, side, LR_SHARED));
        DrawIconEx(dc, item.rcItem.left + 1, item.rcItem.top + 1, warning, side, side, 0, nullptr,
                   DI_NORMAL);
    }
    RECT room = item.rcItem;
    // In a row 18 high the icon is 16 wide and the text starts 20 pixels in, marked or not.
    room.left += side + 4;
    // Used only for runs in the list's own colour; a run with a palette colour keeps it on a
    // selected row too.
    const COLORREF listText = selected      ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                              : shownCodes_ ? GetSysColor(COLOR_WINDOWTEXT)
                                            : kLightText;
    const HGDIOBJ old = SelectObject(dc, context_.layout.font(font_));
    drawRuns(dc, room, rows_[row], listText);
    SelectObject(dc, old);
    if ((item.itemState & ODS_FOCUS) && GetFocus() == list_)
        DrawFocusRect(dc, &item.rcItem);
}

// Each run in its colour, one after the other from the room's left.
void FrameListBox::drawRuns(HDC dc, RECT room, const FrameRow& row, COLORREF listText) const {
    // Keeps the text from painting a box over the ground already filled in.
    SetBkMode(dc, TRANSPARENT);
    for (const ColouredRun& run : row.runs) {
        const std::wstring text = wideOfName(run.text);
        SetTextColor(dc,
                     run.colour == kListTextColour ? listText : colorOf(kPaletteRgb[run.colour]));
        // DT_NOPREFIX draws an ampersand in a name as it is instead of underlining the next
        // character.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // DrawTextW leaves the rectangle as it was, so the width is measured to place the next
        // run. `room` is a copy, and the caller's stays unchanged.
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        room.left += extent.cx;
    }
}

int FrameListBox::rowAt(LPARAM point) const {
    // The low word is the nearest row; a high word other than 0 says that the point lies outside,
    // which counts as no row.
    const LRESULT found = SendMessageW(list_, LB_ITEMFROMPOINT, 0, point);
    if (HIWORD(found) != 0)
        return -1;
    return static_cast<int>(LOWORD(found));
}

bool FrameListBox::press(int button, WPARAM keys, LPARAM point) {
    const bool boxShown = context_.focus.focusForPress(list_);
    const int row = rowAt(point);
    if (button == kLeftButton) {
        leftHeld_ = true;
        // Capture keeps the move and release messages coming when the pointer leaves the list, so
        // a drag can run on past its edge.
        SetCapture(list_);
    }
    const bool shift = keys & MK_SHIFT, ctrl = keys & MK_CONTROL;
    context_.run([this, row, button, shift, ctrl] {
        context_.core.userPressesList(row, button, shift, ctrl);
    });
    // A box the focus move opened took the release.
    if (boxShown && button == kLeftButton && !leftButtonHeld())
        release(button);
    return true;
}

void FrameListBox::release(int button) {
    if (button == kLeftButton) {
        leftHeld_ = false;
        // Another window may have taken the capture meanwhile, and that one must keep it.
        if (GetCapture() == list_)
            ReleaseCapture();
    }
    context_.run([this, button] { context_.core.lstframes_MouseUp(button); });
}

// The rows in view, for the core to find the row a key or a drag goes to.
ListViewport FrameListBox::rowsInView() const {
    RECT client;
    GetClientRect(list_, &client);
    return {rowCount(list_), static_cast<int>(SendMessageW(list_, LB_GETTOPINDEX, 0, 0)),
            static_cast<int>(SendMessageW(list_, LB_GETITEMHEIGHT, 0, 0)),
            static_cast<int>(client.bottom)};
}

void FrameListBox::dragTo(LPARAM point) {
    const int row = rowDraggedOver(signedHigh(point), rowsInView());
    if (row >= 0)
        context_.run([this, row] { context_.core.userDragsOver(row); });
}

bool FrameListBox::moveByKey(WPARAM key) {
    const auto listKey = listKeyOf(key);
    // The step starts from the core's current frame and not from the caret, which can differ when
    // no frame is current.
    const int row =
        listKey ? rowAfterListKey(*listKey, context_.core.state().frames.current(), rowsInView())
                : -1;
    if (row < 0)
        return false;
    // At either end the key still counts as handled; otherwise the list box would act on it
    // itself.
    if (row != context_.core.state().frames.current()) {
        // The high bit says that the key is down; the low bit is only its toggle state.
        const bool shift = GetKeyState(VK_SHIFT) & 0x8000, ctrl = GetKeyState(VK_CONTROL) & 0x8000;
        context_.run([this, row, shift, ctrl] { context_.core.userMovesInList(row, shift, ctrl); });
    }
    return true;
}

LRESULT CALLBACK FrameListBox::procedure(HWND list, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                         DWORD_PTR data) {
    auto* box = reinterpret_cast<FrameListBox*>(data);
    switch (message) {
        case WM_LBUTTONDOWN:
        // A double click comes in place of the second press and counts as one, so quick clicks are
        // not lost.
        case WM_LBUTTONDBLCLK:
            return box->press(kLeftButton, w, l), 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            return box->press(kRightButton, w, l), 0;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            return box->press(kMiddleButton, w, l), 0;
        case WM_LBUTTONUP:
            // press() may have reported this release already, or the button went down elsewhere;
            // neither is passed on.
            if (box->leftHeld_)
                box->release(kLeftButton);
            return 0;
        case WM_RBUTTONUP:
            return box->release(kRightButton), 0;
        case WM_MBUTTONUP:
            return box->release(kMiddleButton), 0;
        case WM_MOUSEMOVE:
            // Needs both a press that began here and a button still down.
            if (box->leftHeld_ && (w & MK_LBUTTON))
                box->dragTo(l);
            return 0;
        case WM_KEYDOWN:
            // Delete and Space go straight to the core and stop here, so the box's own Space
            // handling cannot change the selection.
            if (w == VK_DELETE) {
                box->context_.run([box] { box->context_.core.mnudeleteselected_Click(); });
                return 0;
            }
            if (w == VK_SPACE) {
                box->context_.run([box] { box->context_.core.lstframes_KeyPress(kSpaceKey); });
                return 0;
            }
            if (box->moveByKey(w))
                return 0;
            break;
        case WM_CHAR:
            return 0;  // no jumping to a row by its first letter
        case WM_NCDESTROY:
            // This is the last message a window gets, so the subclass comes off here; the message
            // itself still goes on below.
            RemoveWindowSubclass(list, procedure, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(list, message, w, l);
}

}  // namespace gly::win32
