#pragma once
// The status bar's line on the current frame (MainWindow::nameStatus): how
// long its name is in the game and, when the game would change it, why; the
// full findings in the tooltip, where a narrow bar cuts the line. A new
// note from the core stands in the line's place for a few seconds, until
// the window's note timer ends. While the Game View's place cuts the name,
// a part of its own at the right says so.

#include <windows.h>

#include <string>

#include "app/main_window.h"
#include "app/win32/tool_tips.h"

namespace gly::win32 {

// The window's own timer that ends the status note; the core's timers are 1 to 3.
inline constexpr UINT_PTR kNoteTimer = 4;

class GameNameStatus {
  public:
    // The status bar at the bottom of `window`.
    GameNameStatus(HWND window, HFONT font, ToolTips& tips);

    HWND handle() const { return bar_; }
    void setFont(HFONT font) const;
    // Gives the cut's part its text's width at the bar's right; after the
    // bar or its font changed size too.
    void fitParts() const;
    void refresh(const MainWindow& core);
    // The note timer ended: the name's line shows again.
    void noteTimedOut(const MainWindow& core);

  private:
    HWND window_;
    HWND bar_;
    ToolTips& tips_;
    std::string shownNote_;
    bool noteShowing_ = false;  // the note stands in the status area until its timer ends
    std::wstring shownLine_;
    std::wstring shownFindings_;  // the tooltip
    std::wstring shownCut_;       // the right part; none while empty
};

}  // namespace gly::win32
