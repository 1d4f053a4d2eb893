#pragma once
// A started Win32 window for the window tests under Wine: the core started
// in a fresh working folder whose gly.cfg names a game folder, its view
// shown, and the means to drive it as the user would: clicks, typing, keys
// through the window's own key handling, menu entries chosen by the core's
// names, the shared list of user actions, and a helper that answers the
// system boxes the window opens.

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../view_actions.h"
#include "app/win32/main_window_view.h"
#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "effects/random_source.h"
#include "files/gif_writer.h"
#include "files/win32/row_painter.h"

namespace gly::testing {

namespace fs = std::filesystem;
using win32::MainWindowView;

inline const std::string kTestData = GLYPHANE_TEST_DATA;

// Records every box instead of showing it and gives scripted answers to
// input boxes (cancel when none is left).
class RecordingDialogs : public win32::Win32Dialogs {
  public:
    std::vector<std::string> messages;
    std::vector<std::string> prompts;
    std::deque<std::optional<std::string>> answers;

    void message(const std::string& text, const std::string&) override {
        countShown();
        messages.push_back(text);
    }
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override {
        countShown();
        prompts.push_back(prompt);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class RecordingProcess : public Process {
  public:
    int exits = 0;
    void exitNow() override { ++exits; }
};

inline std::string fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Handles the messages waiting, as the message loop would.
inline void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Answers the system boxes this thread opens meanwhile with the buttons
// captioned `answers`, one box each, after typing `typed` into the box's
// text field when it has one, and notes what each box showed.
class BoxAnswerer {
  public:
    struct Shown {
        std::wstring title;
        std::wstring text;
        std::vector<std::wstring> buttons;   // captions without their '&'
        std::vector<std::wstring> captions;  // as shown, '&' and all
    };
    std::vector<Shown> shown;
    std::wstring typed;

    explicit BoxAnswerer(std::vector<std::wstring> answers) : answers_(std::move(answers)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, tick);
    }
    ~BoxAnswerer() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        if (current_)
            current_->answerOpenBox();
    }

    static std::wstring textOf(HWND window) {
        wchar_t text[512] = {};
        GetWindowTextW(window, text, 512);
        std::wstring shown;
        for (const wchar_t* c = text; *c; ++c) {
            if (*c != L'&')
                shown += *c;
        }
        return shown;
    }

    static std::wstring classOf(HWND window) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        return name;
    }

    // The box's controls at any depth, as a box may group them in panes.
    static std::vector<HWND> visibleControlsOf(HWND box) {
        std::vector<HWND> controls;
        EnumChildWindows(
            box,
            [](HWND child, LPARAM found) -> BOOL {
                if (IsWindowVisible(child))
                    reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&controls));
        return controls;
    }

    void answerOpenBox() {
        HWND box = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) -> BOOL {
                if (classOf(window) != L"#32770" || !IsWindowVisible(window))
                    return TRUE;
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&box));
        if (!box || answers_.empty())
            return;
        Shown seen{textOf(box), {}, {}, {}};
        HWND answer = nullptr;
        for (HWND child : visibleControlsOf(box)) {
            const std::wstring text = textOf(child);
            if (classOf(child) == L"Button") {
                seen.buttons.push_back(text);
                seen.captions.push_back(win32::windowText(child));
                if (text == answers_.front())
                    answer = child;
            } else if (classOf(child) == L"Static" && !text.empty()) {
                seen.text = text;
            } else if (classOf(child) == L"Edit" && !typed.empty()) {
                SetWindowTextW(child, typed.c_str());
            }
        }
        shown.push_back(seen);
        answers_.erase(answers_.begin());
        if (answer)
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(answer), BN_CLICKED),
                         reinterpret_cast<LPARAM>(answer));
        else
            PostMessageW(box, WM_CLOSE, 0, 0);
    }

    static inline BoxAnswerer* current_ = nullptr;
    std::vector<std::wstring> answers_;
    UINT_PTR timer_;
};

inline LPARAM centreOf(const RECT& rect) {
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

inline LPARAM centreOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    return centreOf(client);
}

// A fresh working folder whose gly.cfg names a game folder beside it.
class WorkingFolder {
  public:
    WorkingFolder() {
        static int count = 0;
        path_ =
            fs::temp_directory_path() / ("glyphane-view-" + std::to_string(GetCurrentProcessId()) +
                                         "-" + std::to_string(count++));
        fs::remove_all(path_);
        fs::create_directories(path_ / "game");
    }
    ~WorkingFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    void writeSettings() const {
        std::ofstream(path_ / "gly.cfg", std::ios::binary) << (path_ / "game").string() << "\\\r\n";
    }

  private:
    fs::path path_;
};

constexpr int kFileNameBox = win32::kFirstFilePanelPart + 4;

// The window started in a working folder, shown; `gameFiles` (names and
// bytes) are written into its game folder before it starts.
class StartedWindow {
  public:
    WorkingFolder folder;
    RecordingDialogs dialogs;
    FixedSequenceRandom random;
    RecordingProcess process;
    win32::GdiRowPainter painter;
    GifWriter encoder;
    std::unique_ptr<MainWindow> core;
    std::unique_ptr<MainWindowView> view;

    explicit StartedWindow(const std::map<std::string, std::string>& gameFiles = {}) {
        folder.writeSettings();
        for (const auto& [name, bytes] : gameFiles)
            std::ofstream(folder.path() / "game" / name, std::ios::binary) << bytes;
        Ports ports{dialogs, random, process, folder.path()};
        ports.settingsFolder = settingsFolder();
        ports.painter = &painter;
        ports.encoder = &encoder;
        core = std::make_unique<MainWindow>(ports);
        core->Form_Load();
        view = std::make_unique<MainWindowView>(*core, dialogs);
        dialogs.setOwner(view->handle());
        ShowWindow(view->handle(), SW_SHOW);
        SetForegroundWindow(view->handle());
        pumpMessages();
    }

    fs::path settingsFolder() const { return folder.path() / "settings"; }

    HWND control(int id) const {
        HWND found = GetDlgItem(view->handle(), id);
        return found ? found
                     : FindWindowExW(GetDlgItem(view->handle(), win32::kPicture), nullptr, nullptr,
                                     nullptr);
    }

    // A left click as the mouse gives it: the press, then the release.
    void click(HWND target, LPARAM at) {
        SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
        pumpMessages();
        SendMessageW(target, WM_LBUTTONUP, 0, at);
        pumpMessages();
    }

    void typeInto(HWND target, const std::string& text) {
        for (const char c : text) {
            SendMessageW(target, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
            pumpMessages();
        }
    }

    // A text box's text typed anew: the focus moves to it, all its text is
    // selected and the new text typed over it.
    void retype(int id, const std::string& text) {
        HWND box = GetDlgItem(view->handle(), id);
        click(box, MAKELPARAM(2, 2));
        SendMessageW(box, EM_SETSEL, 0, -1);
        typeInto(box, text);
    }

    // A left-button drag in the list from one row to another, the pointer
    // moved along, as the list receives it from the mouse.
    void drag(int from, int to) {
        HWND list = GetDlgItem(view->handle(), win32::kFrameList);
        // Scrolled first, as the user would, so that the first row shows.
        SendMessageW(list, LB_SETTOPINDEX, std::min(from, to), 0);
        const LPARAM start = pointerOver(list, from);
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, start);
        pumpMessages();
        const LPARAM end = pointerOver(list, to);
        SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, end);
        pumpMessages();
        SendMessageW(list, WM_LBUTTONUP, 0, end);
        pumpMessages();
    }

    // Puts the pointer over the row; gives its place in the list.
    static LPARAM pointerOver(HWND list, int row) {
        RECT rect;
        SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        const LPARAM place = MAKELPARAM(at.x, at.y);
        ClientToScreen(list, &at);
        SetCursorPos(at.x, at.y);
        return place;
    }

    // Entry `index` chosen in the drop-down list `id` as the user does: a
    // click opens it, the entry is chosen and the list tells its window.
    void chooseInList(int id, int index) {
        HWND box = GetDlgItem(view->handle(), id);
        click(box, centreOf(box));
        SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);
        SendMessageW(box, CB_SETCURSEL, index, 0);
        SendMessageW(view->handle(), WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(box));
        pumpMessages();
    }

    void chooseEffect(int index) { chooseInList(win32::kEffects, index); }

    // A menu entry chosen, by the core's name for it.
    void menu(const std::string& name) {
        const int id = win32::commandIdOf(name);
        ASSERT_NE(id, 0) << "no menu entry " << name;
        chooseMenuEntry(id);
    }

    void chooseMenuEntry(int id) {
        SendMessageW(view->handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        pumpMessages();
    }

    // A key pressed and released in the focused control, with the modifier
    // keys `held` down, going through the window's own key handling (menu
    // shortcuts, Tab, Enter and Escape) as the message loop does.
    void press(UINT key, std::initializer_list<UINT> held = {}) {
        BYTE keys[256];
        GetKeyboardState(keys);
        for (const UINT modifier : held) keys[modifier] = 0x80;
        SetKeyboardState(keys);
        HWND target = GetFocus();
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
        pumpKeys();
        for (const UINT modifier : held) keys[modifier] = 0;
        SetKeyboardState(keys);
    }

    // A key pressed and released with Alt held, as the system sends it.
    void pressWithAlt(UINT key) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_MENU] = 0x80;
        SetKeyboardState(keys);
        HWND target = GetFocus();
        constexpr LPARAM kAltHeld = 1 << 29;
        PostMessageW(target, WM_SYSKEYDOWN, key, 1 | kAltHeld);
        PostMessageW(target, WM_SYSKEYUP, key, static_cast<LPARAM>(0xC0000001) | kAltHeld);
        pumpKeys();
        keys[VK_MENU] = 0;
        SetKeyboardState(keys);
    }

    void pumpKeys() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (view->translateKeys(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    std::wstring caption() const { return win32::windowText(view->handle()); }

    std::wstring menuText(int id) const {
        wchar_t text[256] = {};
        GetMenuStringW(GetMenu(view->handle()), id, text, 256, MF_BYCOMMAND);
        return text;
    }

    UINT menuState(int id) const { return GetMenuState(GetMenu(view->handle()), id, MF_BYCOMMAND); }

    // The submenu that the menu bar's entry `id` opens.
    HMENU submenu(int id) const {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_SUBMENU;
        GetMenuItemInfoW(GetMenu(view->handle()), id, FALSE, &item);
        return item.hSubMenu;
    }

    static std::vector<std::wstring> entriesOf(HMENU menu) {
        std::vector<std::wstring> entries;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[512] = {};
            GetMenuStringW(menu, i, text, 512, MF_BYPOSITION);
            entries.push_back(text);
        }
        return entries;
    }

    // The tip a control of the window shows; empty for none.
    std::wstring toolTipOf(HWND control) const {
        struct Search {
            HWND owner;
            HWND control;
            std::wstring tip;
        } search{view->handle(), control, {}};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) -> BOOL {
                auto& search = *reinterpret_cast<Search*>(found);
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                if (std::wstring(name) != TOOLTIPS_CLASSW ||
                    GetWindow(window, GW_OWNER) != search.owner)
                    return TRUE;
                std::wstring text(4096, L'\0');
                TTTOOLINFOW tool{};
                tool.cbSize = TTTOOLINFOW_V2_SIZE;
                tool.hwnd = search.owner;
                tool.uId = reinterpret_cast<UINT_PTR>(search.control);
                tool.lpszText = text.data();
                SendMessageW(window, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
                search.tip = text.c_str();
                return search.tip.empty();
            },
            reinterpret_cast<LPARAM>(&search));
        return search.tip;
    }

    // The text of the status bar's part `part`: the status area, then the
    // Game View's cut.
    std::wstring status(int part = 0) const {
        HWND bar = GetDlgItem(view->handle(), win32::kStatusBar);
        std::wstring text(LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0)), L'\0');
        SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
        return text;
    }

    int statusParts() const {
        HWND bar = GetDlgItem(view->handle(), win32::kStatusBar);
        return static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    }

    // The frameset saved through the file panel as `name`.gly.
    void saveAs(const std::string& name) {
        press('S', {VK_CONTROL, VK_SHIFT});
        perform({"filename", {name}});
        press(VK_RETURN);
    }

    // A click on row `row` of the frame list, with Shift or Ctrl as `keys` say.
    void clickRow(int row, WPARAM keys = 0) {
        HWND list = GetDlgItem(view->handle(), win32::kFrameList);
        RECT rect;
        SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, centreOf(rect));
        pumpMessages();
        SendMessageW(list, WM_LBUTTONUP, keys, centreOf(rect));
        pumpMessages();
    }

    int buttonId(const std::string& name) const {
        const int id = win32::commandIdOf(name);
        if (id == 0)
            ADD_FAILURE() << "no button " << name;
        return id;
    }

    void perform(const ViewAction& action) {
        HWND picture = GetDlgItem(view->handle(), win32::kPicture);
        if (action.verb == "click") {
            HWND button = GetDlgItem(view->handle(), buttonId(action.text()));
            click(button, centreOf(button));
        } else if (action.verb == "cell") {
            click(picture, centreOf(view->cellRectangle(action.number())));
        } else if (action.verb == "type") {
            typeInto(GetFocus(), action.text());
        } else if (action.verb == "colour") {
            HWND box = GetDlgItem(view->handle(), win32::kFirstPaletteBox + action.number());
            click(box, centreOf(box));
        } else if (action.verb == "effect") {
            chooseEffect(action.number());
        } else if (action.verb == "fxvalue") {
            retype(win32::kFxValue, action.text());
        } else if (action.verb == "time") {
            retype(win32::kTimeField, action.text());
        } else if (action.verb == "drag") {
            drag(action.number(0), action.number(1));
        } else if (action.verb == "menu") {
            menu(action.text());
        } else if (action.verb == "filename") {
            retype(kFileNameBox, action.text());
        } else {
            ADD_FAILURE() << "unknown action " << action.verb;
        }
    }
};

}  // namespace gly::testing
