// The Win32 window under Wine: the shared list of user actions done through
// the real window saves and exports the same bytes as the Qt view does, and
// the first start without gly.cfg asks for the drive, searches it and writes
// gly.cfg.

#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../view_actions.h"
#include "app/win32/main_window_view.h"
#include "effects/random_source.h"
#include "files/settings.h"
#include "files/win32/search_progress.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;
using win32::MainWindowView;

const std::string kTestData = GLYPHANE_TEST_DATA;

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

std::string fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Handles the messages waiting, as the message loop would.
void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LPARAM centreOf(const RECT& rect) {
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

LPARAM centreOf(HWND control) {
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

// The window started in a working folder, shown.
class StartedWindow {
  public:
    WorkingFolder folder;
    RecordingDialogs dialogs;
    FixedSequenceRandom random;
    RecordingProcess process;
    std::unique_ptr<MainWindow> core;
    std::unique_ptr<MainWindowView> view;

    StartedWindow() {
        folder.writeSettings();
        core = std::make_unique<MainWindow>(Ports{dialogs, random, process, folder.path()});
        core->Form_Load();
        view = std::make_unique<MainWindowView>(*core, dialogs);
        dialogs.setOwner(view->handle());
        ShowWindow(view->handle(), SW_SHOW);
        SetForegroundWindow(view->handle());
        pumpMessages();
    }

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

    void chooseEffect(int index) {
        HWND box = GetDlgItem(view->handle(), win32::kEffects);
        click(box, centreOf(box));
        SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);
        SendMessageW(box, CB_SETCURSEL, index, 0);
        SendMessageW(view->handle(), WM_COMMAND, MAKEWPARAM(win32::kEffects, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(box));
        pumpMessages();
    }

    void menu(const std::string& name) {
        const int id = name == "mnufilesave"     ? win32::kSaveFrameset
                       : name == "mnufileload"   ? win32::kLoadFrameset
                       : name == "mnufileexport" ? win32::kExportScript
                       : name == "mnuclearlist"  ? win32::kClearList
                                                 : win32::kChangeBind;
        SendMessageW(view->handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        pumpMessages();
    }

    int buttonId(const std::string& name) const {
        if (name == "cmdAddframe")
            return win32::kAdd;
        if (name == "cmdcopy")
            return win32::kCopy;
        if (name == "Command1")
            return win32::kDelete;
        if (name == "fxapply")
            return win32::kApply;
        if (name == "cmdcancel")
            return win32::kFirstFilePanelPart + 5;
        if (name == "cmdopen")
            return win32::kFirstFilePanelPart + 6;
        ADD_FAILURE() << "no button " << name;
        return 0;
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
            retype(win32::kFirstFilePanelPart + 4, action.text());
        } else {
            ADD_FAILURE() << "unknown action " << action.verb;
        }
    }
};

TEST(Win32Window, TheSharedActionsSaveAndExportWhatTheQtViewDoes) {
    StartedWindow window;
    for (const ViewAction& action : readViewActions(kTestData + "/view_actions.txt"))
        window.perform(action);
    EXPECT_EQ(fileBytes(window.folder.path() / "session.gly"),
              fileBytes(kTestData + "/view_actions.gly"));
    // The one difference: Windows keeps the bind line's "Name.cfg", since its
    // file system ignores letter case.
    std::string script = fileBytes(kTestData + "/view_actions.cfg");
    const std::string linuxExec = "exec name.cfg";
    ASSERT_NE(script.find(linuxExec), std::string::npos);
    script.replace(script.find(linuxExec), linuxExec.size(), "exec Name.cfg");
    EXPECT_EQ(fileBytes(window.folder.path() / "game" / "name.cfg"), script);
    EXPECT_EQ(window.process.exits, 0);
}

TEST(Win32Window, FirstStartAsksForTheDriveSearchesItAndWritesTheSettings) {
    // Drive Q: of this Wine prefix shows a prepared tree (map-drive.sh).
    ASSERT_NE(GetDriveTypeW(L"Q:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR))
        << "Wine's drive Q: is not mapped; the test win32.map_drive maps it";
    WorkingFolder working;
    RecordingDialogs dialogs;
    dialogs.answers = {"Q"};
    FixedSequenceRandom random;
    RecordingProcess process;
    win32::Win32SearchRunner search;
    MainWindow core(Ports{dialogs, random, process, working.path(), search});
    EXPECT_TRUE(core.Form_Load());
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{drivePromptShown()});
    EXPECT_EQ(process.exits, 0);
    EXPECT_EQ(fileBytes(working.path() / "gly.cfg"), "Q:\\Games\\RTCW\\Main\\\r\n");
    EXPECT_EQ(core.state().gameDir, "Q:\\Games\\RTCW\\Main\\");
}

}  // namespace
}  // namespace gly::testing
