#pragma once
// The main window (frmMain) as Qt widgets. It only assembles the areas, the
// menus and the timers; every decision is the core's. Each user event runs
// one core handler through the handler runner, which then refreshes every
// area from the core.

#include <QMainWindow>
#include <array>
#include <vector>

#include "app/main_window.h"
#include "app/ui/focus_tracker.h"
#include "app/ui/layout.h"
#include "app/handler_runner.h"
#include "app/ui/menu_shortcuts.h"
#include "app/ui/timer_driver.h"
#include "app/window_description.h"

namespace gly {

class FilePanelView;
class FrameListGroup;
class GameCutStatus;
class GameNameStatus;
class GameViewGroup;
class PaletteView;
class PreviewGroup;

class MainWindowView : public QMainWindow {
  public:
    // `core` has run Form_Load; the view shows it from the start.
    explicit MainWindowView(MainWindow& core);
    ~MainWindowView() override;
    MainWindowView(const MainWindowView&) = delete;
    MainWindowView& operator=(const MainWindowView&) = delete;

  protected:
    // Closing the window (Alt+F4 included) quits as the menu's mnuexit does.
    void closeEvent(QCloseEvent* event) override;
    // Room beyond the window's own size goes to the frame list.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void followWindowSize();
    void buildMenus();
    void addMenuLine(QMenu* menu, const MenuDescription& line);
    void addMenuEntry(QMenu* menu, const MenuDescription& entry);
    void buildRecentMenu(QMenu* menu, const MenuDescription& line);
    void buildGameMenu(QMenu* menu, const MenuDescription& line);
    void showRecentFramesets();
    void buildTimers();
    void buildStatusBar();
    void refresh();
    void showWindowState();
    QSize ownClientSize() const;
    int screenRoomHeight() const;
    void showGameChoice();
    void showMenus();
    void showStatusNote();
    void findGreyable();
    void showGreyed();

    MainWindow& core_;
    HandlerRunner runner_;
    FocusTracker* focus_;
    MenuShortcutsFirst* shortcutsFirst_;
    FrameListGroup* frameList_ = nullptr;
    PaletteView* palette_ = nullptr;
    PreviewGroup* preview_ = nullptr;
    GameViewGroup* gameView_ = nullptr;
    FilePanelView* filePanel_ = nullptr;
    GameNameStatus* gameNameStatus_ = nullptr;
    GameCutStatus* gameCutStatus_ = nullptr;
    std::array<TimerDriver*, 3> timers_{};
    std::vector<QAction*> gameEntries_;  // the game submenu's, in the core's order
    // The entries whose check mark or caption follow the core.
    std::vector<std::pair<QAction*, const MenuDescription*>> changingEntries_;
    QMenu* recent_ = nullptr;  // the recent framesets' submenu
    // What the core may grey, with the core's name for each.
    std::vector<std::pair<QAction*, std::string>> greyableActions_;
    std::vector<std::pair<QWidget*, std::string>> greyableWidgets_;
    QStringList shownRecent_;
    QString shownNote_;
    QWidget* client_ = nullptr;  // the controls' area
    GrowingLayout growing_;
    QSize room_{0, 0};  // beyond the client area's own size: the user's, or less the screen's
};

}  // namespace gly
