/*
 * Builds the window's menu bar and its accelerator table from the menu descriptions, and turns a
 * picked entry or pressed key back into a core handler. A line's index in menuLines() gives its
 * command id, so the menu, the table, command() and refresh() all find the same entry by that
 * number. Keys come in through translate() and return as commands to command(), which runs the
 * handler through the runner. refresh() then brings captions, check marks and the recent list in
 * line with the core's state.
 */
#include "app/win32/menu_shortcuts.h"

#include <utility>

#include "app/win32/control_ids.h"
#include "app/win32/text_edge.h"
#include "app/window_description.h"
#include "files/game_profile.h"

namespace gly::win32 {
namespace {

// A separator line, unless the menu's last item is one already (an entry
// left out between two of them).
void appendSeparator(HMENU menu) {
    // An empty menu has no last item to look at, so there the separator is added without a check.
    const int count = GetMenuItemCount(menu);
    MENUITEMINFOW last{};
    last.cbSize = sizeof last;
    last.fMask = MIIM_FTYPE;
    if (count > 0 && GetMenuItemInfoW(menu, count - 1, TRUE, &last) && (last.fType & MFT_SEPARATOR))
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
}

// A submenu whose own entry has an id, so that it can be greyed by that id.
void appendSubmenu(HMENU menu, HMENU submenu, int id, const std::wstring& caption) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    // AppendMenuW with MF_POPUP takes the submenu's handle in place of an id, so the entry is
    // inserted with both given apart.
    item.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    item.wID = static_cast<UINT>(id);
    item.hSubMenu = submenu;
    item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item);
}

// An entry's caption now, with the key it shows after a tab.
std::wstring captionOf(const MenuDescription& entry, const MainWindow& core) {
    std::wstring caption = wideOfCaption(menuCaption(entry, core));
    // Only the first chord is shown, though buildShortcuts() takes in the others too. `shownKey`
    // is text alone: it puts no key in the table.
    if (entry.keys[0])
        caption += L"\t" + wideOfCaption(entry.keys[0].text());
    else if (!entry.shownKey.empty())
        caption += L"\t" + wideOfCaption(std::string(entry.shownKey));
    return caption;
}

// A shortcut as the accelerator table takes it.
ACCEL accelOf(const KeyChord& keys, int id) {
    BYTE virtualKey = FVIRTKEY;
    if (keys.control)
        virtualKey |= FCONTROL;
    if (keys.shift)
        virtualKey |= FSHIFT;
    // Letters A to Z and digits have their own character codes as virtual-key codes, so those pass
    // as they are; F1 needs its own constant.
    const WORD key = keys.key == KeyChord::kF1 ? VK_F1 : static_cast<WORD>(keys.key);
    return {virtualKey, key, static_cast<WORD>(id)};
}

int idOfLine(size_t line) {
    return kFirstMenuLine + static_cast<int>(line);
}

}  // namespace

MenuShortcuts::MenuShortcuts(MainWindow& core, HandlerRunner& runner, HWND window)
    : core_(core), runner_(runner), window_(window), shownCaptions_(menuLines().size()) {
    buildMenus();
    buildShortcuts();
}

// The menu bar is destroyed along with the window it is set on; an accelerator table belongs to no
// window and is freed here.
MenuShortcuts::~MenuShortcuts() {
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
}

// An entry offered only while the window can write animated pictures is
// left out without them.
void MenuShortcuts::buildMenus() {
    const auto lines = menuLines();
    menuBar_ = CreateMenu();
    for (const MenuTitle& title : menuTitles()) {
        HMENU menu = CreatePopupMenu();
        for (size_t line = 0; line < lines.size(); ++line) {
            const MenuDescription& entry = lines[line];
            if (entry.menu != title.name || (entry.needsAnimation && !core_.offersAnimation()))
                continue;
            const std::wstring caption = wideOfCaption(std::string(entry.caption));
            switch (entry.line) {
                case MenuLine::Separator:
                    appendSeparator(menu);
                    break;
                case MenuLine::Games:
                    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(buildGameMenu()),
                                caption.c_str());
                    break;
                case MenuLine::Recent:
                    // Stays empty until showRecentFramesets() fills it; the handle is kept for
                    // that and for menuOpens().
                    recentMenu_ = CreatePopupMenu();
                    appendSubmenu(menu, recentMenu_, idOfLine(line), caption);
                    break;
                case MenuLine::Entry:
                    AppendMenuW(menu, MF_STRING, idOfLine(line), captionOf(entry, core_).c_str());
                    break;
            }
        }
        AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                    wideOfCaption(std::string(title.caption)).c_str());
    }
    SetMenu(window_, menuBar_);
}

void MenuShortcuts::buildShortcuts() {
    const auto lines = menuLines();
    std::vector<ACCEL> keys;
    for (size_t line = 0; line < lines.size(); ++line) {
        const MenuDescription& entry = lines[line];
        // The same test as in buildMenus(), so an entry that is left out has no working key
        // either.
        if (entry.needsAnimation && !core_.offersAnimation())
            continue;
        for (const KeyChord& chord : entry.keys) {
            if (chord)
                keys.push_back(accelOf(chord, idOfLine(line)));
        }
    }
    accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

// Options > Game: one radio entry per game the core knows.
HMENU MenuShortcuts::buildGameMenu() {
    HMENU games = CreatePopupMenu();
    // Ids run on in the order of gameProfiles(), which command() and refresh() rely on to get from
    // id to game and back.
    int id = kFirstGame;
    for (const GameProfile& game : gameProfiles())
        AppendMenuW(games, MF_STRING, id++, wideOfName(game.title).c_str());
    return games;
}

// On a match the window gets its WM_COMMAND before this returns true, so the caller must not
// dispatch the message as well.
bool MenuShortcuts::translate(MSG& message) const {
    return TranslateAcceleratorW(window_, accelerators_, &message);
}

// Tries the id as a game, then a recent frameset, then a menu line. False leaves it to the
// window's other areas.
bool MenuShortcuts::command(int id) {
    MainWindow& core = core_;
    const auto games = gameProfiles();
    if (id >= kFirstGame && id < kFirstGame + static_cast<int>(games.size())) {
        const GameId chosen = games[id - kFirstGame].id;
        runner_.run([&core, chosen] { core.mnugame_Click(chosen); });
        return true;
    }
    // Checked against the entries the menu shows: with three of them, kFirstRecent to kFirstRecent
    // + 2 are taken.
    const int recent = id - kFirstRecent;
    if (recent >= 0 && recent < static_cast<int>(shownRecent_.size())) {
        runner_.run([&core, recent] { core.mnurecent_Click(recent); });
        return true;
    }
    const auto lines = menuLines();
    const int line = id - kFirstMenuLine;
    if (line < 0 || line >= static_cast<int>(lines.size()) || !lines[line].handler)
        return false;
    runner_.run([&core, handler = lines[line].handler] { (core.*handler)(); });
    return true;
}

// False when the name has no entry in the menu bar, which tells the caller to look for controls of
// that name instead.
bool MenuShortcuts::enable(std::string_view name, bool on) const {
    const int id = commandIdOf(name);
    if (id == 0 || GetMenuState(menuBar_, id, MF_BYCOMMAND) == static_cast<UINT>(-1))
        return false;
    EnableMenuItem(menuBar_, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    return true;
}

void MenuShortcuts::refresh() {
    const auto lines = menuLines();
    const MainWindowState& state = core_.state();
    for (size_t line = 0; line < lines.size(); ++line) {
        const MenuDescription& entry = lines[line];
        const UINT id = static_cast<UINT>(idOfLine(line));
        if (entry.words) {
            std::wstring caption = captionOf(entry, core_);
            // The caption last set is kept for each line, so an unchanged one leaves the menu
            // alone.
            if (caption != shownCaptions_[line]) {
                ModifyMenuW(menuBar_, id, MF_BYCOMMAND | MF_STRING, id, caption.c_str());
                shownCaptions_[line] = std::move(caption);
            }
        }
        // Comes after the caption, because ModifyMenuW replaces the entry's flags and would drop a
        // check mark set before it.
        if (entry.checked) {
            const bool on = state.*entry.checked;
            CheckMenuItem(menuBar_, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
        }
    }
    const auto games = gameProfiles();
    for (size_t i = 0; i < games.size(); ++i) {
        if (games[i].id == state.game) {
            const int last = kFirstGame + static_cast<int>(games.size()) - 1;
            // Marks one entry and clears the rest of the range. With four games and the third
            // chosen, the range is kFirstGame to kFirstGame + 3 and the mark goes to kFirstGame +
            // 2.
            CheckMenuRadioItem(menuBar_, kFirstGame, last, kFirstGame + static_cast<int>(i),
                               MF_BYCOMMAND);
        }
    }
    showRecentFramesets();
}

// Rebuilt when the core's list changed; one entry per frameset, newest
// first.
void MenuShortcuts::showRecentFramesets() {
    std::vector<std::wstring> captions;
    const int count = static_cast<int>(core_.state().recentFramesets.size());
    for (int i = 0; i < count; ++i)
        captions.push_back(wideOfFileText(core_.recentFramesetCaption(i)));
    if (captions == shownRecent_)
        return;
    while (GetMenuItemCount(recentMenu_) > 0) DeleteMenu(recentMenu_, 0, MF_BYPOSITION);
    for (int i = 0; i < count; ++i)
        AppendMenuW(recentMenu_, MF_STRING, kFirstRecent + i, captions[i].c_str());
    // Kept in step with the menu's entries, since command() and menuOpens() take their number from
    // it.
    shownRecent_ = std::move(captions);
}

// Framesets whose files went since the list was kept show greyed; checked
// each time the submenu opens.
void MenuShortcuts::menuOpens(HMENU menu) {
    // The window passes on the opening of every popup menu; files are looked up for this one only.
    if (menu != recentMenu_)
        return;
    for (int i = 0; i < static_cast<int>(shownRecent_.size()); ++i) {
        const bool exists = core_.recentFramesetExists(i);
        EnableMenuItem(recentMenu_, kFirstRecent + i,
                       MF_BYCOMMAND | (exists ? MF_ENABLED : MF_GRAYED));
    }
}

}  // namespace gly::win32
