#pragma once
// The main window (frmMain) as a Win32 window. It only assembles the areas,
// the menus, the status bar and the timers; every decision is the core's.
// Each user event runs one core handler through the handler runner, which
// then refreshes every area from the core.

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/handler_runner.h"
#include "app/main_window.h"
#include "app/win32/dialogs.h"
#include "app/win32/focus_tracker.h"
#include "app/win32/view_context.h"

namespace gly::win32 {

class FilePanelView;
class FrameListBox;
class NameEditorView;

// The ids of the window's controls and menu entries.
enum ViewId {
    kClearList = 100,
    kLoadFrameset,
    kSaveFrameset,
    kSaveFramesetAs,
    kExportScript,
    kImportScript,
    kExportAnimation,
    kExit,
    kUndo,
    kRedo,
    kDeleteSelected,
    kChangeBind,
    kGameFolder,
    kShowCodes,
    kLoopPreview,
    kQuickGuide,
    kAbout,
    kNew,
    kFirstGame = 150,        // Options > Game, one id per game in the core's order
    kRecentFramesets = 170,  // File > Recent Framesets, the submenu itself
    kFirstRecent,            // its entries, newest first
    kFrameList = 200,
    kNameField,
    kTimeField,
    kAdd,
    kCopy,
    kDelete,
    kEffects,
    kFxValue,
    kApply,
    kPicture = 250,
    kPlay,
    kFirstPaletteBox = 300,
    kFirstFilePanelPart = 400,
    kStatusBar = 500,
};

// The window's own timer that ends the status note; the core's timers are 1 to 3.
inline constexpr UINT_PTR kNoteTimer = 4;

// The id of the menu entry or button that has the core's control name
// ("mnufilesave", "cmdAddframe"); 0 for none.
int commandIdOf(std::string_view name);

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
    struct TimerSlot {
        const Timer& model;
        std::function<void()> tick;
        UINT_PTR id;
        std::optional<unsigned> seenRestarts;
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void build();
    void buildMenus();
    HMENU buildGameMenu();
    void buildFrameList();
    bool tabAroundPlay(const MSG& message) const;
    void command(int id, int code);
    void textEdited(int id);
    void refresh();
    void showWindowState();
    SIZE ownClientSize() const;
    SIZE ownWindowSize() const;
    SIZE roomBeyondOwnSize() const;
    RECT workArea() const;
    void followSize();
    void scrollTo(int scrolled);
    int scrollLine() const;
    int scrolledAfter(int request) const;
    void scrollToShow(HWND control);
    void showMenus();
    void showRecentFramesets();
    void greyMissingFramesets();
    void showStatus();
    void showGreyed();
    void noteTimedOut();
    void syncTimer(TimerSlot& slot);
    void dpiChanged(UINT dpi, const RECT& suggested);

    MainWindow& core_;
    Win32Dialogs& dialogs_;
    HandlerRunner runner_;
    FocusTracker focus_;
    HWND window_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HMENU menuBar_ = nullptr;
    HMENU recentMenu_ = nullptr;
    std::wstring shownUndo_, shownRedo_;
    std::vector<std::wstring> shownRecent_;
    std::unique_ptr<Layout> layout_;
    std::unique_ptr<ToolTips> tips_;
    std::unique_ptr<FrameListBox> frameList_;
    std::unique_ptr<NameEditorView> editor_;
    std::unique_ptr<FilePanelView> filePanel_;
    HWND nameField_ = nullptr, timeField_ = nullptr, effects_ = nullptr, fxValue_ = nullptr,
         fxLabel_ = nullptr, statusBar_ = nullptr;
    std::vector<std::string> shownEffects_;
    std::string shownNote_;
    bool noteShowing_ = false;  // the note stands in the status area until its timer ends
    std::wstring shownStatus_;
    std::wstring shownFindings_;  // the status area's tooltip
    // Whether each of MainWindow::greyableControls() was last shown enabled.
    std::vector<std::optional<bool>> shownEnabled_;
    std::array<TimerSlot, 3> timers_;
    int shownWidth_ = 0;  // twips: the core's window width the window was last sized for
};

}  // namespace gly::win32
