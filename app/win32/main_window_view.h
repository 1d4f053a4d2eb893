#pragma once
// The main window (frmMain) as a Win32 window. It only assembles the areas,
// the menus, the status bar and the timers; every decision is the core's.
// Each user event runs one core handler through the handler runner, which
// then refreshes every area from the core.

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/handler_runner.h"
#include "app/main_window.h"
#include "app/win32/control_ids.h"
#include "app/win32/dialogs.h"
#include "app/win32/focus_tracker.h"
#include "app/win32/game_name_status.h"

namespace gly::win32 {

class FilePanelView;
class FrameListGroup;
class GameViewGroup;
class Layout;
class MenuShortcuts;
class PaletteView;
class PreviewGroup;
class TimerDriver;
class ToolTips;

class MainWindowView {
  public:
    // `core` has run Form_Load; the view shows it from the start.
    MainWindowView(MainWindow& core, Win32Dialogs& dialogs);
    ~MainWindowView();
    MainWindowView(const MainWindowView&) = delete;
    MainWindowView& operator=(const MainWindowView&) = delete;

    HWND handle() const { return window_; }
    // Where character cell `cell` lies in the picture (kPicture), in pixels.
    RECT cellRectangle(int cell) const;
    // Runs the window's messages until it is closed; gives the exit code.
    int runMessageLoop();
    // Gives a message from the queue the window's key meanings (menu
    // shortcuts first, then Tab, Enter and Escape); true when it was used.
    bool translateKeys(MSG& message);

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void build();
    bool tabAroundPlay(const MSG& message) const;
    void command(int id, int code);
    bool buttonClicked(int id);
    void refresh();
    void showWindowState();
    int statusHeight() const;
    SIZE ownClientSize() const;
    SIZE ownWindowSize() const;
    SIZE roomBeyondOwnSize() const;
    RECT workArea() const;
    void followSize();
    void scrollTo(int scrolled);
    int scrollLine() const;
    int scrolledAfter(int request) const;
    void scrollToShow(HWND control);
    void showGreyed();
    void dpiChanged(UINT dpi, const RECT& suggested);
    // Gives the frame list's rows the height of its font.
    void fitFrameListRows();

    MainWindow& core_;
    Win32Dialogs& dialogs_;
    HandlerRunner runner_;
    FocusTracker focus_;
    HWND window_ = nullptr;
    std::unique_ptr<Layout> layout_;
    std::unique_ptr<ToolTips> tips_;
    std::unique_ptr<MenuShortcuts> menus_;
    std::unique_ptr<FrameListGroup> frameList_;
    std::unique_ptr<PaletteView> palette_;
    std::unique_ptr<PreviewGroup> preview_;
    std::unique_ptr<GameViewGroup> gameView_;
    std::unique_ptr<FilePanelView> filePanel_;
    std::unique_ptr<GameNameStatus> status_;
    std::array<std::unique_ptr<TimerDriver>, 3> timers_;
    // Whether each of MainWindow::greyableControls() was last shown enabled.
    std::vector<std::optional<bool>> shownEnabled_;
    SIZE shownOwnSize_{};  // twips: the core's client size the window was last sized for
};

}  // namespace gly::win32
