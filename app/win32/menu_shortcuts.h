#pragma once
// The menu bar and the menus' shortcuts, made from the core's description
// of the menus (menuTitles(), menuLines()): each entry's caption with its
// shortcut after a tab, its check mark, the Recent Framesets and Game
// submenus, and the accelerator table that lets a shortcut win over the
// keys a text box would keep (the message loop translates it first). An
// entry's id is kFirstMenuLine and its line's place in the description.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/handler_runner.h"
#include "app/main_window.h"

namespace gly::win32 {

class MenuShortcuts {
  public:
    // Sets the menu bar of `window`.
    MenuShortcuts(MainWindow& core, HandlerRunner& runner, HWND window);
    ~MenuShortcuts();
    MenuShortcuts(const MenuShortcuts&) = delete;
    MenuShortcuts& operator=(const MenuShortcuts&) = delete;

    // A menu shortcut in a message from the queue runs its entry; true when
    // it was one.
    bool translate(MSG& message) const;
    // The entry chosen; false when `id` is none of the menus'.
    bool command(int id);
    // A menu opens: Recent Framesets greys the framesets whose files went.
    void menuOpens(HMENU menu);
    // Greys the entry the core calls `name`, or takes its grey away; false
    // when no entry shown has that name.
    bool enable(std::string_view name, bool on) const;
    // Shows the core's words, check marks, game and recent framesets.
    void refresh();
    HMENU menuBar() const { return menuBar_; }

  private:
    void buildMenus();
    void buildShortcuts();
    HMENU buildGameMenu();
    void showRecentFramesets();

    MainWindow& core_;
    HandlerRunner& runner_;
    HWND window_;
    HMENU menuBar_ = nullptr;
    HMENU recentMenu_ = nullptr;
    HACCEL accelerators_ = nullptr;
    // The captions last shown of the entries whose words change, by line.
    std::vector<std::optional<std::wstring>> shownCaptions_;
    std::vector<std::wstring> shownRecent_;
};

}  // namespace gly::win32
