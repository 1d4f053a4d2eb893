/*
 * Fills a status bar from the core's state: a note or the name's line at the left, an optional
 * second part at the right, and the findings as a tooltip. Each refresh compares the new texts
 * with the ones last shown and sends only what changed. A new note starts a timer on the window,
 * whose end must be reported through noteTimedOut for the name's line to return.
 */
#include "app/win32/game_name_status.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "app/win32/control_ids.h"
#include "app/win32/text_edge.h"

namespace gly::win32 {
namespace {

// A findings text as a tooltip shows it: one finding a line.
std::wstring tipOfFindings(const std::string& findings) {
    // Each line feed gets a carriage return before it: "a\nb" becomes "a\r\nb".
    std::wstring tip;
    for (const wchar_t c : wideOfName(findings)) {
        if (c == L'\n')
            tip += L'\r';
        tip += c;
    }
    return tip;
}

}  // namespace

GameNameStatus::GameNameStatus(HWND window, HFONT font, ToolTips& tips)
    : window_(window),
      bar_(CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBar)),
                           GetModuleHandleW(nullptr), nullptr)),
      tips_(tips) {
    SendMessageW(bar_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void GameNameStatus::setFont(HFONT font) const {
    SendMessageW(bar_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    fitParts();
}

void GameNameStatus::fitParts() const {
    // With nothing cut, one part takes the whole bar; an edge of -1 means the bar's right end.
    if (shownCut_.empty()) {
        int whole = -1;
        SendMessageW(bar_, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&whole));
        return;
    }
    HDC dc = GetDC(bar_);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bar_, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32W(dc, shownCut_.c_str(), static_cast<int>(shownCut_.size()), &text);
    SelectObject(dc, old);
    ReleaseDC(bar_, dc);
    // The part's borders and the size grip beside the text, one text height
    // to spare.
    RECT bar;
    GetClientRect(bar_, &bar);
    // A text 80 wide and 15 high with a scroll bar width of 17 needs 112 pixels, so in a bar 600
    // wide the right part starts at 488. In a bar narrower than 112 it starts at 0.
    const int width = text.cx + text.cy + GetSystemMetrics(SM_CXVSCROLL);
    int edges[] = {std::max(0, static_cast<int>(bar.right) - width), -1};
    SendMessageW(bar_, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    // Part 1 exists only once SB_SETPARTS has made two parts, so its text comes last.
    SendMessageW(bar_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(shownCut_.c_str()));
}

void GameNameStatus::refresh(const MainWindow& core) {
    const std::string& note = core.state().statusNote;
    // Only a different note starts the timer. A note that stays in the state after its time is up
    // equals shownNote_, so later refreshes do not bring it back.
    if (note != shownNote_) {
        shownNote_ = note;
        noteShowing_ = !note.empty();
        if (noteShowing_)
            SetTimer(window_, kNoteTimer, kStatusNoteMilliseconds, nullptr);
        else
            KillTimer(window_, kNoteTimer);
    }
    const NameStatus status = core.nameStatus();
    std::wstring line;
    if (noteShowing_)
        line = L"  " + wideOfMessage(note);
    else if (!status.line.empty())
        line = L"  " + wideOfName(status.line);
    if (line != shownLine_) {
        SendMessageW(bar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(line.c_str()));
        shownLine_ = std::move(line);
    }
    if (std::wstring cut = wideOfMessage(status.cut); cut != shownCut_) {
        shownCut_ = std::move(cut);
        fitParts();
    }
    std::wstring findings = tipOfFindings(status.findings);
    if (findings != shownFindings_) {
        tips_.show(bar_, findings);
        shownFindings_ = std::move(findings);
    }
}

void GameNameStatus::noteTimedOut(const MainWindow& core) {
    // A window timer repeats until it is killed.
    KillTimer(window_, kNoteTimer);
    noteShowing_ = false;
    refresh(core);
}

}  // namespace gly::win32
