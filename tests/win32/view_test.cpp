// The Win32 window under Wine: the shared list of user actions done through
// the real window saves and exports the same bytes as the Qt view does; the
// menus, keys and boxes reach the core's handlers and show its state (the
// greyed controls, the status area and its tooltip, the fields the core
// corrects); the recent framesets are kept in a settings folder of the
// test's own; and the first start without gly.cfg asks for the drive (a box
// with the program's icon), searches it and writes gly.cfg.

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cwctype>
#include <map>

#include "app/follow.h"
#include "app/win32/layout.h"
#include "files/game_profile.h"
#include "files/game_search.h"
#include "files/recent_framesets.h"
#include "files/settings.h"
#include "files/win32/search_progress.h"
#include "started_view.h"

namespace gly::testing {
namespace {

// The actions run in the order of the list, and an action works on what the ones before it left:
// "type" goes to whichever control has the focus, for example. A verb that perform does not know
// is reported as a failure, and the run goes on.
TEST(Win32Window, TheSharedActionsSaveAndExportWhatTheQtViewDoes) {
    StartedWindow window;
    for (const ViewAction& action : readViewActions(kTestData + "/view_actions.txt"))
        window.perform(action);
    // fileBytes gives an empty text for a file it cannot read, so a session.gly that was not
    // written shows here as a difference in bytes and not as an error of its own.
    EXPECT_EQ(fileBytes(window.folder.path() / "session.gly"),
              fileBytes(kTestData + "/view_actions.gly"));
    // The one difference: Windows keeps the bind line's "Name.cfg", since its
    // file system ignores letter case.
    std::string script = fileBytes(kTestData + "/view_actions.cfg");
    const std::string linuxExec = "exec name.cfg";
    // The check must stop the test, since replace throws when it is given the position that find
    // returns for a text it did not find. The replacement below changes the first such line.
    ASSERT_NE(script.find(linuxExec), std::string::npos);
    script.replace(script.find(linuxExec), linuxExec.size(), "exec Name.cfg");
    EXPECT_EQ(fileBytes(window.folder.path() / "game" / "name.cfg"), script);
    EXPECT_EQ(window.process.exits, 0);
}

bool endsWith(const std::wstring& text, const std::wstring& end) {
    // The size check comes first because the subtraction is unsigned and would wrap for a text
    // shorter than its ending. For "x - kept.gly" and "kept.gly" the comparison starts at 12 - 8 =
    // 4. An empty ending fits any text.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Two added frames give two steps to walk back and forth. The frame count tells whether a key
// reached the core's undo, and the grey state of the two menu entries tells whether the menu
// follows: 2 frames, then 1, 0, 1 and 2 again.
TEST(Win32Window, UndoAndRedoKeysWinOverTheTextBoxesAndTheEditMenuShowsTheCoreSteps) {
    StartedWindow window;
    const auto undoGreyed = [&] {
        return (window.menuState(win32::commandIdOf("mnuundo")) & MF_GRAYED) != 0;
    };
    const auto redoGreyed = [&] {
        return (window.menuState(win32::commandIdOf("mnuredo")) & MF_GRAYED) != 0;
    };
    EXPECT_TRUE(undoGreyed());
    EXPECT_TRUE(redoGreyed());
    window.perform({"click", {"cmdAddframe"}});
    window.perform({"click", {"cmdAddframe"}});
    ASSERT_EQ(window.core->frameCount(), 2);
    EXPECT_FALSE(undoGreyed());
    EXPECT_EQ(window.menuText(win32::commandIdOf("mnuundo")),
              L"&" + win32::wideOfName(window.core->undoMenuText()) + L"\tCtrl+Z");
    // The step has a name of its own in the menu. Without this check the comparison above would
    // also pass if the core gave the plain "Undo" that it shows when nothing is left to undo.
    EXPECT_NE(window.core->undoMenuText(), "Undo");

    // In the name field, whose own Ctrl+Z would undo its typing.
    window.click(GetDlgItem(window.view->handle(), win32::kNameField), MAKELPARAM(2, 2));
    // press posts the key to the name field, but pumpKeys offers it to translateKeys first. If the
    // window did not take it there, the text box would get it and the count would stay at 2.
    window.press('Z', {VK_CONTROL});
    EXPECT_EQ(window.core->frameCount(), 1);
    EXPECT_FALSE(redoGreyed());
    window.press('Z', {VK_CONTROL});
    EXPECT_EQ(window.core->frameCount(), 0);
    EXPECT_TRUE(undoGreyed());
    EXPECT_EQ(window.menuText(win32::commandIdOf("mnuundo")), L"&Undo\tCtrl+Z");
    window.press('Y', {VK_CONTROL});
    EXPECT_EQ(window.core->frameCount(), 1);
    // Ctrl+Shift+Z is the second key for redo. It brings back the second frame after Ctrl+Y
    // brought back the first, which leaves nothing more to redo.
    window.press('Z', {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(window.core->frameCount(), 2);
    EXPECT_TRUE(redoGreyed());
}

TEST(Win32Window, DeleteInTheListRemovesEverySelectedFrame) {
    StartedWindow window;
    for (int i = 0; i < 4; ++i) window.perform({"click", {"cmdAddframe"}});
    window.clickRow(1);
    // MK_SHIFT travels in the mouse message itself, and the list extends its selection from row 1
    // to row 2. Delete then takes both rows, 4 - 2 = 2, and the menu entry below takes one more.
    window.clickRow(2, MK_SHIFT);
    window.press(VK_DELETE);
    EXPECT_EQ(window.core->frameCount(), 2);
    window.clickRow(0);
    window.chooseMenuEntry(win32::commandIdOf("mnudeleteselected"));
    EXPECT_EQ(window.core->frameCount(), 1);
}

TEST(Win32Window, ClosingWithUnsavedWorkAsksAndCancelKeepsTheWindow) {
    StartedWindow window;
    EXPECT_FALSE(endsWith(window.caption(), L" *"));
    window.perform({"click", {"cmdAddframe"}});
    EXPECT_TRUE(endsWith(window.caption(), L" *")) << "the caption marks unsaved work";
    {
        // The answerer must exist before the message that opens the box. pumpMessages does not
        // come back while the question is open, so the answer has to come from the answerer's
        // timer, which ticks inside the box's own message loop. The block ends its life before the
        // next answerer is made, as they share one static pointer.
        BoxAnswerer boxes({L"Cancel"});
        PostMessageW(window.view->handle(), WM_CLOSE, 0, 0);
        pumpMessages();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, L"Save changes to Untitled?");
        // captions keeps the '&' that buttons leaves out, so this also fixes the access keys of
        // the three buttons.
        EXPECT_EQ(boxes.shown[0].captions,
                  (std::vector<std::wstring>{L"&Save", L"&Discard", L"&Cancel"}));
    }
    EXPECT_TRUE(IsWindow(window.view->handle()));
    EXPECT_FALSE(window.core->state().programEnded);
    {
        BoxAnswerer boxes({L"Discard"});
        window.press('Q', {VK_CONTROL});  // File, Exit
        window.pumpKeys();
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
    EXPECT_TRUE(window.core->state().programEnded);
    // By now the window has been destroyed and not just hidden: IsWindow is false for a handle
    // whose window is gone. The core outlives its window here, so its state can still be read.
    EXPECT_FALSE(IsWindow(window.view->handle()));
}

// The core's windowWidth tells whether the file panel is open: kWideWidth with the panel,
// kNarrowWidth without it. The test goes through the panel closed by Escape, by a save and by a
// load.
TEST(Win32Window, TheFilePanelTakesEnterAndEscapeAndADoubleClickLoads) {
    StartedWindow window;
    window.perform({"click", {"cmdAddframe"}});
    window.press('S', {VK_CONTROL});
    EXPECT_EQ(window.core->state().windowWidth, kWideWidth) << "no file yet: the panel asks";
    pumpMessages();
    EXPECT_EQ(GetFocus(), GetDlgItem(window.view->handle(), kFileNameBox));
    // The keyboard focus and the focus the core keeps are two separate values. Both are checked,
    // because keys go by the first while the core's handlers work from the second.
    EXPECT_EQ(window.core->state().focus, Control::txtfilename);
    window.press(VK_ESCAPE);
    EXPECT_EQ(window.core->state().windowWidth, kNarrowWidth);

    window.press('S', {VK_CONTROL});
    window.perform({"filename", {"kept"}});
    window.press(VK_RETURN);
    EXPECT_EQ(window.core->state().windowWidth, kNarrowWidth);
    EXPECT_TRUE(fs::exists(window.folder.path() / "kept.gly"));
    EXPECT_TRUE(endsWith(window.caption(), L"kept.gly")) << win32::fileTextOfWide(window.caption());

    // Saving again goes straight to the file.
    window.perform({"click", {"cmdAddframe"}});
    EXPECT_TRUE(endsWith(window.caption(), L" *"));
    window.press('S', {VK_CONTROL});
    EXPECT_EQ(window.core->state().windowWidth, kNarrowWidth);
    EXPECT_TRUE(endsWith(window.caption(), L"kept.gly"));

    window.perform({"click", {"cmdAddframe"}});
    // This answerer lives to the end of the test but has one answer to give. A second box would
    // find the list of answers empty and stay open, so the steps below must not raise another
    // question.
    BoxAnswerer boxes({L"Discard"});
    window.press('O', {VK_CONTROL});
    ASSERT_EQ(boxes.shown.size(), 1u) << "unsaved work is asked about first";
    ASSERT_EQ(window.core->state().windowWidth, kWideWidth);
    HWND files = GetDlgItem(window.view->handle(), win32::kFirstFilePanelPart);
    RECT row;
    SendMessageW(files, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    // A double click reaches a window as press, release, double-click press and release. click
    // gives the first pair, which also selects the row, and the two messages after it give the
    // second. Row 0 is kept.gly, the one frameset saved in this fresh folder.
    window.click(files, centreOf(row));
    SendMessageW(files, WM_LBUTTONDBLCLK, MK_LBUTTON, centreOf(row));
    SendMessageW(files, WM_LBUTTONUP, 0, centreOf(row));
    pumpMessages();
    EXPECT_EQ(window.core->state().windowWidth, kNarrowWidth);
    // The file was last saved with two frames. The third was added after that and given up with
    // "Discard", so a count of 3 would mean that the file was not loaded.
    EXPECT_EQ(window.core->frameCount(), 2) << "the saved frames came back";
}

// A control's rectangle in the window's client area.
RECT placeOf(HWND window, int id) {
    RECT place;
    GetWindowRect(GetDlgItem(window, id), &place);
    // A null source window stands for screen coordinates. The count of 2 makes the call treat the
    // rectangle as its two corner points and move both.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Sizes are compared with those the window had at its start, so the test holds at whatever font or
// screen it starts with. The extra 200 and 150 pixels must turn up in full in the list, while its
// neighbours move without growing.
TEST(Win32Window, ALargerWindowGivesTheRoomToTheFrameListAndKeepsThePanelClosed) {
    StartedWindow window;
    HWND view = window.view->handle();
    const RECT list = placeOf(view, win32::kFrameList), picture = placeOf(view, win32::kPicture);
    const RECT add = placeOf(view, win32::kAdd);
    RECT own;
    GetWindowRect(view, &own);
    const int width = own.right - own.left, height = own.bottom - own.top;

    SetWindowPos(view, nullptr, 0, 0, width + 200, height + 150, SWP_NOMOVE | SWP_NOZORDER);
    pumpMessages();
    const RECT grown = placeOf(view, win32::kFrameList);
    EXPECT_EQ(grown.right - grown.left, list.right - list.left + 200);
    EXPECT_EQ(grown.bottom - grown.top, list.bottom - list.top + 150);
    EXPECT_EQ(placeOf(view, win32::kAdd).left, add.left + 200);
    EXPECT_EQ(placeOf(view, win32::kPicture).top, picture.top + 150) << "the scoreboard moves down";
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view, win32::kFirstFilePanelPart)));

    window.press('S', {VK_CONTROL});
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(view, win32::kFirstFilePanelPart)));
    // Opening and closing the panel changes the window's width as well. The width the user gave
    // must be there again afterwards, so the window cannot simply return to a fixed narrow size.
    window.press(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view, win32::kFirstFilePanelPart)));
    RECT now;
    GetWindowRect(view, &now);
    EXPECT_EQ(now.right - now.left, width + 200) << "the room outlives the panel";

    // Both sides are asked for at 100 less than the starting size, and the window must hold its
    // starting width. The list's right edge is then back where it was before the window grew.
    SetWindowPos(view, nullptr, 0, 0, width - 100, height - 100, SWP_NOMOVE | SWP_NOZORDER);
    pumpMessages();
    GetWindowRect(view, &now);
    EXPECT_EQ(now.right - now.left, width) << "never smaller than its own size";
    EXPECT_EQ(placeOf(view, win32::kFrameList).right, list.right);
}

TEST(Win32Window, SavingOverAnotherFileAsksReplaceOrCancel) {
    StartedWindow window;
    const fs::path taken = window.folder.path() / "taken.gly";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the window looks for it.
    std::ofstream(taken, std::ios::binary) << "kept as it was";
    window.perform({"click", {"cmdAddframe"}});
    window.press('S', {VK_CONTROL, VK_SHIFT});
    window.perform({"filename", {"taken"}});
    {
        BoxAnswerer boxes({L"Cancel"});
        // Enter in the panel's name box starts the save, which finds taken.gly and asks. After
        // "Cancel" the panel stays open with the name still in it, so the next Enter below asks
        // again without any typing.
        window.press(VK_RETURN);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, L"taken.gly already exists. Replace it?");
        EXPECT_EQ(boxes.shown[0].buttons, (std::vector<std::wstring>{L"Replace", L"Cancel"}));
    }
    EXPECT_EQ(fileBytes(taken), "kept as it was");
    {
        BoxAnswerer boxes({L"Replace"});
        window.press(VK_RETURN);
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
    EXPECT_NE(fileBytes(taken), "kept as it was");
    EXPECT_EQ(window.core->state().windowWidth, kNarrowWidth);
}

TEST(Win32Window, AFullPathInTheFileNameBoxIsSavedAndLoadedWhereItPoints) {
    StartedWindow window;
    const fs::path elsewhere = window.folder.path() / "elsewhere";
    fs::create_directories(elsewhere);
    window.perform({"click", {"cmdAddframe"}});
    // The name is given without its extension, and the save adds ".gly". The load further down
    // gives the full name, so both forms are covered.
    window.saveAs((elsewhere / "far").string());
    EXPECT_TRUE(fs::exists(elsewhere / "far.gly"))
        << ::testing::PrintToString(window.dialogs.messages);
    EXPECT_TRUE(endsWith(window.caption(), L" - far.gly"))
        << win32::fileTextOfWide(window.caption());

    window.perform({"click", {"cmdAddframe"}});
    {
        BoxAnswerer boxes({L"Discard"});
        window.press('O', {VK_CONTROL});
    }
    window.perform({"filename", {(elsewhere / "far.gly").string()}});
    window.press(VK_RETURN);
    // One frame is what far.gly holds. The second frame was added after the save and discarded, so
    // a count of 2 would mean that the old list is still there.
    EXPECT_EQ(window.core->frameCount(), 1);
    // The text after << is evaluated just when the check fails, which is when there is a message,
    // so front() does not read an empty vector.
    EXPECT_TRUE(window.dialogs.messages.empty()) << window.dialogs.messages.front();
    EXPECT_EQ(window.core->state().windowWidth, kNarrowWidth);
}

TEST(Win32Window, OptionsEntriesShowTheCoresChoiceWithTheirChecks) {
    StartedWindow window;
    const MainWindowState& state = window.core->state();
    // The pairs hold pointers into the core's live state. Copies of the two values would not
    // change when a menu entry is chosen.
    const std::pair<int, const bool*> switches[] = {
        {win32::commandIdOf("mnushowcodes"), &state.showColourCodes},
        {win32::commandIdOf("mnuloop"), &state.loopPreview}};
    for (const auto& [id, on] : switches) {
        // Both switches start off: the first choice must turn the switch on and the second off
        // again, with the menu's check following each time.
        for (const bool expected : {true, false}) {
            window.chooseMenuEntry(id);
            EXPECT_EQ(*on, expected) << "menu entry " << id;
            EXPECT_EQ((window.menuState(id) & MF_CHECKED) != 0, expected) << "menu entry " << id;
        }
    }
    const auto games = gameProfiles();
    ASSERT_GE(games.size(), 2u);
    // The ids of the game entries run on from kFirstGame in the order of gameProfiles(), so adding
    // 1 picks games[1]. The size check above guards that index. Choosing one game must also take
    // the check from the other.
    window.chooseMenuEntry(win32::kFirstGame + 1);
    EXPECT_EQ(state.game, games[1].id);
    EXPECT_TRUE(window.menuState(win32::kFirstGame + 1) & MF_CHECKED);
    EXPECT_FALSE(window.menuState(win32::kFirstGame) & MF_CHECKED);
}

TEST(Win32Window, TheNameEditorMovesItsCursorByKeysAndByAClickInACellsColumn) {
    StartedWindow window;
    window.perform({"click", {"cmdAddframe"}});
    window.perform({"cell", {"3"}});
    // The cells run from 0 to 15. From cell 3 the keys give 4, 3, then 15 with End, where Right
    // has no further effect, then 0 with Home, where Left has none. The cursor stops at both ends
    // and does not wrap.
    const std::pair<UINT, int> steps[] = {{VK_RIGHT, 4},  {VK_LEFT, 3}, {VK_END, 15},
                                          {VK_RIGHT, 15}, {VK_HOME, 0}, {VK_LEFT, 0}};
    for (const auto& [key, cell] : steps) {
        window.press(key);
        EXPECT_EQ(window.core->state().cursorCell, cell) << "after key " << key;
    }
    // Above the cell, in its column.
    HWND picture = GetDlgItem(window.view->handle(), win32::kPicture);
    const RECT cell = window.view->cellRectangle(6);
    // The click is 2 pixels from the picture's top and 4 pixels left of the cell's middle, so it
    // misses the cell's own rectangle in height but not in width.
    window.click(picture, MAKELPARAM((cell.left + cell.right) / 2 - 4, 2));
    EXPECT_EQ(window.core->state().cursorCell, 6);
    EXPECT_EQ(window.core->state().focus, Control::Picture1);
}

TEST(Win32Window, RecentFramesetsListTheSavedFilesOpenOneAndGreyTheFilesThatWent) {
    StartedWindow window;
    const auto greyed = [](UINT state) { return (state & MF_GRAYED) != 0; };
    EXPECT_TRUE(greyed(window.menuState(win32::commandIdOf("mnurecent")))) << "nothing saved yet";
    window.perform({"click", {"cmdAddframe"}});
    window.saveAs("first");
    window.perform({"click", {"cmdAddframe"}});
    window.saveAs("second");
    EXPECT_FALSE(greyed(window.menuState(win32::commandIdOf("mnurecent"))));
    // The handle is taken once and read again after later saves and loads, so the test relies on
    // the window refilling the same submenu and not replacing it by another.
    HMENU recent = window.submenu(win32::commandIdOf("mnurecent"));
    ASSERT_NE(recent, nullptr);
    const auto expectEntries = [&](const std::vector<std::wstring>& names) {
        const std::vector<std::wstring> entries = StartedWindow::entriesOf(recent);
        ASSERT_EQ(entries.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            // Entries are numbered from 1 with the number as access key, so the first must start
            // with "&1 ". The folder in the middle differs from run to run, which is why just the
            // start and the end of the text are compared.
            const std::wstring start = L"&" + std::to_wstring(i + 1) + L" ";
            EXPECT_EQ(entries[i].substr(0, start.size()), start);
            EXPECT_TRUE(endsWith(entries[i], L"\\" + names[i])) << "entry " << i;
        }
    };
    expectEntries({L"second.gly", L"first.gly"});
    EXPECT_EQ(readRecentFramesets(window.settingsFolder()), window.core->state().recentFramesets)
        << "kept in the settings folder";

    // Entry 1 is first.gly, since the newest comes first. Opening it moves it to the front without
    // adding a second entry, so the list still has two names.
    window.chooseMenuEntry(win32::kFirstRecent + 1);
    EXPECT_EQ(window.core->frameCount(), 1) << "first.gly's one frame";
    EXPECT_TRUE(endsWith(window.caption(), L"first.gly"));
    expectEntries({L"first.gly", L"second.gly"});

    fs::remove(window.folder.path() / "second.gly");
    // Windows sends this message just before a submenu opens, and that is when the entries are
    // matched against the files on disk. The last argument holds the submenu's position in its
    // parent and says that it is not the window's system menu.
    SendMessageW(window.view->handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(recent),
                 MAKELPARAM(6, FALSE));
    EXPECT_FALSE(greyed(GetMenuState(recent, win32::kFirstRecent, MF_BYCOMMAND)));
    EXPECT_TRUE(greyed(GetMenuState(recent, win32::kFirstRecent + 1, MF_BYCOMMAND)));
}

TEST(Win32Window, GameFolderIsChosenInTheSystemsFolderBoxAndTheStatusAreaNotesIt) {
    StartedWindow window;
    const fs::path rtcw = window.folder.path() / "rtcw";
    fs::create_directories(rtcw / "Main");
    // Opening the stream is enough to create the file, which stays empty. It is what makes "Main"
    // count as the game folder when the user picks the folder above it.
    std::ofstream(rtcw / "Main" / kGameFileName, std::ios::binary);
    window.perform({"click", {"cmdAddframe"}});
    // This must be a copy, because the choice below changes gameDir, while the title of the box
    // names the folder that was in use when it opened.
    const std::string previous = window.core->state().gameDir;
    {
        BoxAnswerer boxes({L"Open"});
        // The answerer types this path into the box's text field and then presses "Open", so the
        // folder list itself does not have to be worked.
        boxes.typed = rtcw.wstring();
        window.menu("mnugamefolder");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title,
                  L"Game Folder (in use: " + win32::wideOfFileText(previous) + L")");
    }
    EXPECT_TRUE(window.dialogs.prompts.empty()) << "no input box";
    // The core keeps the folder with a closing backslash, and gly.cfg holds the same text with a
    // line ending. The test picked "rtcw" but expects "rtcw\Main\".
    const std::string chosen = (rtcw / "Main").string() + "\\";
    EXPECT_EQ(window.core->state().gameDir, chosen);
    EXPECT_EQ(fileBytes(window.folder.path() / "gly.cfg"), chosen + "\r\n");
    // The new folder's glyphs (none: the stand-in) are said with it.
    EXPECT_EQ(window.status(), L"  Scripts will be exported to " + win32::wideOfFileText(chosen) +
                                   L". " +
                                   win32::wideOfMessage(window.core->state().gameGlyphsNote));

    // The export shows that the new folder is in use at once, without a restart: the script lands
    // there and not in the folder the window started with.
    window.menu("mnufileexport");
    EXPECT_TRUE(fs::exists(rtcw / "Main" / "name.cfg"));
}

// A GIF file read block by block: whether it is a whole GIF89a, the
// Netscape block's loop count (-1 without one) and each picture's delay.
struct GifOutline {
    int width = 0, height = 0;  // the logical screen's
    bool whole = false;
    int loops = -1;
    // The values are in hundredths of a second, as the file stores them. A picture with no control
    // block before it has -1.
    std::vector<int> delays;
};

// One position, "at", moves through the file from block to block, and the lambdas read relative to
// it. A text that is no GIF89a, an unknown block or a file that breaks off ends the walk with
// "whole" still false, so callers get what was read up to there.
GifOutline outlineOf(const std::string& bytes) {
    GifOutline outline;
    size_t at = 0;
    const auto byte = [&](size_t offset) -> int {
        // Past the end of the data this gives -1, which is no byte value. The loops below compare
        // against real bytes or ask for more than 0, so a cut-off file stops them and is not read
        // beyond its end.
        return at + offset < bytes.size() ? static_cast<unsigned char>(bytes[at + offset]) : -1;
    };
    // GIF stores its numbers with the low byte first: the bytes 0x2C 0x01 give 0x012C, which is
    // 300.
    const auto word = [&](size_t offset) { return byte(offset) | byte(offset + 1) << 8; };
    // Steps over sub-blocks up to their ending zero; gives their data.
    const auto subBlocks = [&] {
        std::vector<std::string> blocks;
        // A sub-block is a length byte and that many bytes of data. For the Netscape block the
        // lengths are 11 and 3, so "at" moves on by 12, then 4, then 1 for the ending zero, and
        // stands on the next block.
        while (byte(0) > 0) {
            blocks.push_back(bytes.substr(at + 1, byte(0)));
            at += 1 + byte(0);
        }
        ++at;
        return blocks;
    };
    if (bytes.compare(0, 6, "GIF89a") != 0)
        return outline;
    outline.width = word(6);
    outline.height = word(8);
    const int screen = byte(10);
    // The 6 bytes of the signature and the 7 of the screen's description make 13. The top bit
    // tells whether a colour table follows, and the low three bits its size: a value of 7 means 3
    // << 8 = 768 bytes, three for each of 256 colours.
    at = 13 + (screen & 0x80 ? 3 << ((screen & 7) + 1) : 0);
    int delay = -1;
    while (at < bytes.size()) {
        if (byte(0) == 0x3B) {
            // The closing byte must be the file's last. Anything written after it leaves "whole"
            // false.
            outline.whole = at + 1 == bytes.size();
            break;
        }
        if (byte(0) == 0x21 && byte(1) == 0xF9) {
            // From the block's start the bytes are its two marks, a length, the flags and then the
            // delay at 4 and 5. It has to be read before "at" moves on. After the step of 2, "at"
            // stands on the length byte, where subBlocks expects it.
            delay = word(4);
            at += 2;
            subBlocks();
        } else if (byte(0) == 0x21) {
            at += 2;
            const auto blocks = subBlocks();
            // Other extensions are read over without effect. The loop count is taken when the name
            // matches and the second sub-block has its three bytes, the first of them 1, so the
            // indexes 1 and 2 below are within it.
            if (blocks.size() == 2 && blocks[0] == "NETSCAPE2.0" && blocks[1].size() == 3 &&
                blocks[1][0] == 1)
                outline.loops = static_cast<unsigned char>(blocks[1][1]) |
                                static_cast<unsigned char>(blocks[1][2]) << 8;
        } else if (byte(0) == 0x2C) {
            const int picture = byte(9);
            // A picture has 10 bytes of description, its own colour table if the flag says so, and
            // one byte for the code size of its compressed data. The sub-blocks with the data
            // start after that.
            at += 10 + (picture & 0x80 ? 3 << ((picture & 7) + 1) : 0) + 1;
            subBlocks();
            outline.delays.push_back(delay);
            // A control block applies to the one picture after it, so the delay must not carry
            // over to the next.
            delay = -1;
        } else {
            break;
        }
    }
    return outline;
}

TEST(Win32Window, ExportAnimationWritesALoopingGifOfTheFramesThroughTheFileBox) {
    StartedWindow window;
    // The times are in steps of 5 ms: 20 steps are 100 ms or 10 hundredths of a second, 40 give 20
    // and 60 give 30. Three different values also show that the pictures keep the order of the
    // frames.
    for (const char* frame : {"20 A", "40 B", "60 C"}) {
        std::istringstream words(frame);
        std::string time, letter;
        words >> time >> letter;
        window.perform({"click", {"cmdAddframe"}});
        // The click on the cell puts the focus there, and "type" goes to the focused control. The
        // time is set last because that moves the focus to the time field.
        window.perform({"cell", {"0"}});
        window.perform({"type", {letter}});
        window.perform({"time", {time}});
    }
    ASSERT_EQ(window.core->frameCount(), 3);
    // The extension in capitals is the GIF's own: no second one is added.
    const fs::path file = window.folder.path() / "spin.GIF";
    {
        BoxAnswerer boxes({L"Save"});
        boxes.typed = file.wstring();
        // The call comes back after the system's file box has closed and the file has been
        // written, so the checks below need no waiting.
        window.menu("mnuexportanimation");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, win32::wideOfName(kAnimationTitle));
    }
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(window.folder.path() / "spin.GIF.gif"));
    const GifOutline outline = outlineOf(fileBytes(file));
    EXPECT_TRUE(outline.whole);
    EXPECT_EQ(outline.loops, 0) << "loops forever";
    // Wait steps of 5 ms as hundredths of a second.
    EXPECT_EQ(outline.delays, (std::vector<int>{10, 20, 30}));
    // The Game View is shown: each picture is its line at its zoom.
    const GameTextLine line = window.core->gameViewLine();
    const int zoom = window.core->state().gameZoom;
    EXPECT_EQ(outline.width, line.width * zoom);
    EXPECT_EQ(outline.height, line.height * zoom);
    ASSERT_EQ(window.dialogs.messages.size(), 1u);
    EXPECT_NE(window.dialogs.messages[0].find("spin.GIF:"), std::string::npos)
        << window.dialogs.messages[0];
}

TEST(Win32Window, TheStatusAreaShowsTheNoteUntilItsTimerEndsThenTheNameCheck) {
    StartedWindow window;
    window.perform({"click", {"cmdAddframe"}});
    window.perform({"cell", {"0"}});
    // The text has 17 characters for 16 cells. The "X" finds no cell left, which gives the note,
    // and the name keeps 16 bytes, as the check of the name says further down.
    window.perform({"type", {"0123456789abcdefX"}});
    const std::string note = window.core->state().statusNote;
    ASSERT_FALSE(note.empty()) << "typing past the last cell leaves a note";
    EXPECT_EQ(window.status(), L"  " + win32::wideOfMessage(note));

    // The timer's message is sent by hand, so the test does not wait for the note to run out. The
    // window then shows the name check although the core's statusNote has not changed.
    SendMessageW(window.view->handle(), WM_TIMER, win32::kNoteTimer, 0);
    EXPECT_EQ(window.status(), L"  In game: 16 of 35 bytes");
    EXPECT_EQ(window.core->state().statusNote, note) << "the core's note is only hidden";
}

// One frame, current, with "ab" typed into its cells, the cells keeping the
// focus.
void typeIntoTheCells(StartedWindow& window) {
    window.perform({"click", {"cmdAddframe"}});
    window.perform({"cell", {"0"}});
    window.perform({"type", {"ab"}});
    // The frame's line in the list shows that the letters went into the name. A failure here
    // leaves this helper but not the test that called it, so the caller's own checks still run.
    ASSERT_EQ(window.core->state().frames.entries().at(0), " 1  :- ab");
}

// The control with the keyboard focus is `id`'s (a child of the picture for
// Play), and the core's focus is `control`.
void expectFocusOn(const StartedWindow& window, int id, Control control) {
    HWND view = window.view->handle();
    HWND expected = id == win32::kPlay ? GetDlgItem(GetDlgItem(view, win32::kPicture), id)
                                       : GetDlgItem(view, id);
    EXPECT_EQ(GetFocus(), expected) << "control " << id;
    EXPECT_EQ(window.core->state().focus, control) << "control " << id;
}

// The key with `held` opens a question box, answered with `answer`. The
// system gives the window its activation back once the box has gone, at a
// time of its own (under Wine when the display's focus returns), and the
// keys must still go where the window shows the focus.
void answerQuestion(StartedWindow& window, const wchar_t* answer, UINT key,
                    std::initializer_list<UINT> held = {}) {
    {
        // The block ends the answerer before the messages below are handled, so a late tick of its
        // timer cannot act on a box that the caller opens next.
        BoxAnswerer boxes({answer});
        window.press(key, held);
        window.pumpKeys();
        EXPECT_EQ(boxes.shown.size(), 1u) << win32::fileTextOfWide(answer);
    }
    pumpMessages();
    // Sending the activation here gives the window its chance to put the focus back at a known
    // point. The callers check the focus right after this, whenever the system's own message may
    // come.
    SendMessageW(window.view->handle(), WM_ACTIVATE, WA_ACTIVE, 0);
}

TEST(Win32Window, AfterSaveChangesTheKeysGoIntoTheFileNameBoxAndBackToTheCells) {
    // Both ways end in the open file panel: with Ctrl+Q and "Save" the frameset has no file yet,
    // so the program asks for a name before it can exit, and with Ctrl+O and "Discard" it asks
    // which file to load.
    const std::pair<UINT, const wchar_t*> cases[] = {{'Q', L"Save"}, {'O', L"Discard"}};
    for (const auto& [key, answer] : cases) {
        StartedWindow window;
        typeIntoTheCells(window);
        answerQuestion(window, answer, key, {VK_CONTROL});
        ASSERT_EQ(window.core->state().windowWidth, kWideWidth);
        expectFocusOn(window, kFileNameBox, Control::txtfilename);
        window.typeInto(GetFocus(), "zz");
        // Letters that still went to the cells would show up here as "abzz". The name must be
        // unchanged and the "zz" must be in the file name box.
        EXPECT_EQ(window.core->state().frames.entries().at(0), " 1  :- ab");
        EXPECT_EQ(window.core->state().filePanel.txtfilename, "zz");

        window.press(VK_ESCAPE);
        expectFocusOn(window, win32::kPicture, Control::Picture1);
        window.typeInto(GetFocus(), "c");
        // The "c" comes after "ab", so the cells got back not just the focus but also the place of
        // their cursor.
        EXPECT_EQ(window.core->state().frames.entries().at(0), " 1  :- abc");
    }
}

// A question box cancelled leaves the focus where it was; "Replace" closes
// the file panel and gives the focus back to the cells.
TEST(Win32Window, AfterTheOtherQuestionBoxesTheKeysGoWhereTheFocusShows) {
    StartedWindow window;
    typeIntoTheCells(window);
    answerQuestion(window, L"Cancel", 'Q', {VK_CONTROL});
    expectFocusOn(window, win32::kPicture, Control::Picture1);
    window.typeInto(GetFocus(), "c");
    EXPECT_EQ(window.core->state().frames.entries().at(0), " 1  :- abc");

    // The file has to be there before the save, as it is what makes Enter ask about replacing.
    // After "Cancel" the panel keeps both the name and the focus, so the second Enter raises the
    // same question.
    std::ofstream(window.folder.path() / "taken.gly", std::ios::binary) << "kept as it was";
    window.press('S', {VK_CONTROL});
    window.typeInto(GetFocus(), "taken");
    answerQuestion(window, L"Cancel", VK_RETURN);
    expectFocusOn(window, kFileNameBox, Control::txtfilename);
    answerQuestion(window, L"Replace", VK_RETURN);
    expectFocusOn(window, win32::kPicture, Control::Picture1);
    window.typeInto(GetFocus(), "d");
    EXPECT_EQ(window.core->state().frames.entries().at(0), " 1  :- abcd");
}

TEST(Win32Window, AltWithALetterNeverTypesAndChoosesByAccessKey) {
    for (const int box : {win32::kPicture, win32::kNameField, win32::kTimeField}) {
        StartedWindow window;
        typeIntoTheCells(window);
        // The cells already have the focus from the typing. A click on the picture would also move
        // the cursor, so just the two text boxes are clicked.
        if (box != win32::kPicture)
            window.click(GetDlgItem(window.view->handle(), box), MAKELPARAM(2, 2));
        ASSERT_EQ(GetFocus(), GetDlgItem(window.view->handle(), box));
        const MainWindowState& state = window.core->state();
        // These are copies of the texts. The state is a reference that changes with the window, so
        // comparing it with itself later would show nothing.
        const std::string name = state.txtNamestring.get(), time = state.txttime.get();
        // No menu or button has these (W opens the View menu).
        for (const UINT letter : {'Z', 'K', 'Q', 'J'}) window.pressWithAlt(letter);
        EXPECT_EQ(state.txtNamestring.get(), name) << "box " << box;
        EXPECT_EQ(state.txttime.get(), time) << "box " << box;
        EXPECT_EQ(window.core->frameCount(), 1);

        // The same kind of key press must work when a button does own the letter. The first
        // frame's line then shows that the "a" was not typed into the name on the way.
        window.pressWithAlt('A');  // the Add button's access key
        EXPECT_EQ(window.core->frameCount(), 2) << "box " << box;
        EXPECT_EQ(state.frames.entries().at(0), " 1  :- ab");
    }
}

// The letter after the caption's lone '&', upper case; none without one.
wchar_t accessKeyOf(const std::wstring& caption) {
    // A doubled '&' is a plain character in a caption, so the pair is stepped over as one. In
    // "R&&D &Go" the pair at 1 and 2 is passed, and the '&' at 5 gives 'G'. The bound of i + 1
    // keeps a lone '&' at the very end from reading past the text.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&')
            continue;
        if (caption[i + 1] != L'&')
            return static_cast<wchar_t>(std::towupper(caption[i + 1]));
        ++i;
    }
    return 0;
}

void expectUniqueAccessKeys(const std::vector<std::wstring>& captions, const std::string& where) {
    std::map<wchar_t, std::wstring> owners;
    for (const std::wstring& caption : captions) {
        const wchar_t key = accessKeyOf(caption);
        if (key == 0)
            continue;
        // emplace leaves an existing owner in place and gives it back, so the message can name
        // both captions that want the key. Captions without a key, such as the empty text of a
        // separator, were left out before this.
        const auto [owner, added] = owners.emplace(key, caption);
        EXPECT_TRUE(added) << where << ": " << win32::fileTextOfWide(owner->second) << " and "
                           << win32::fileTextOfWide(caption) << " share a key";
    }
}

// Every menu's entries, and each submenu's in turn.
void expectUniqueKeysInMenus(HMENU menu, const std::string& where) {
    expectUniqueAccessKeys(StartedWindow::entriesOf(menu), where);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // An entry that opens nothing gives null, which ends the descent. A key has to be unique
        // within its own menu, so each submenu starts with a fresh set. The path in the message
        // counts positions from 0.
        if (HMENU submenu = GetSubMenu(menu, i))
            expectUniqueKeysInMenus(submenu, where + " > " + std::to_string(i));
    }
}

TEST(Win32Window, AccessKeysAreUniqueInEveryMenuAndInTheWindow) {
    StartedWindow window;
    window.perform({"click", {"cmdAddframe"}});
    window.saveAs("kept");  // an entry in Recent Framesets
    HWND view = window.view->handle();
    expectUniqueKeysInMenus(GetMenu(view), "the menu bar");

    // The menu bar and the buttons are gathered in one list, because Alt with a letter reaches
    // both from the same window.
    std::vector<std::wstring> captions = StartedWindow::entriesOf(GetMenu(view));
    std::vector<HWND> buttons;
    EnumChildWindows(
        view,
        [](HWND child, LPARAM found) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            // A check box, a radio button and a group box are also of the class "Button", so the
            // type bits pick out the push buttons. The search goes through nested windows too,
            // which is how it finds Play inside the picture.
            const LONG type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
            if (std::wstring(name) == L"Button" &&
                (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&buttons));
    // Visibility is not asked for, so the two buttons of the file panel count even while the panel
    // is closed.
    EXPECT_EQ(buttons.size(), 7u) << "Add, Copy, Del, Apply, Play, and the panel's Cancel and Open";
    for (HWND button : buttons) {
        const std::wstring caption = win32::windowText(button);
        EXPECT_NE(accessKeyOf(caption), 0) << win32::fileTextOfWide(caption);
        captions.push_back(caption);
    }
    expectUniqueAccessKeys(captions, "the window");
}

TEST(Win32Window, TabLeavesTheCellsAndWalksEveryControlPaletteIncluded) {
    StartedWindow window;
    typeIntoTheCells(window);
    // Play follows the cells in the order. Going back twice leads over the cells to the last
    // palette box, so Shift+Tab runs through the same order the other way.
    window.press(VK_TAB);
    expectFocusOn(window, win32::kPlay, Control::cmdplay);
    window.press(VK_TAB, {VK_SHIFT});
    expectFocusOn(window, win32::kPicture, Control::Picture1);
    window.press(VK_TAB, {VK_SHIFT});
    expectFocusOn(window, win32::kFirstPaletteBox + 7, Control::picolor);

    window.clickRow(0);
    // The walk starts from the frame list, goes through the stops in Tab order and comes back to
    // the list. The name field stands at both ends, so the last step proves that the order closes
    // in a ring. A new control that takes Tab needs its place in this table.
    const std::pair<int, Control> walk[] = {
        {win32::kNameField, Control::txtNamestring},
        {win32::kTimeField, Control::txttime},
        {win32::kAdd, Control::cmdAddframe},
        {win32::kCopy, Control::cmdcopy},
        {win32::kDelete, Control::Command1},
        {win32::kEffects, Control::Combo1},
        {win32::kFxValue, Control::fxvalue},
        {win32::kApply, Control::fxapply},
        {win32::kFirstPaletteBox, Control::picolor},
        {win32::kFirstPaletteBox + 1, Control::picolor},
        {win32::kFirstPaletteBox + 2, Control::picolor},
        {win32::kFirstPaletteBox + 3, Control::picolor},
        {win32::kFirstPaletteBox + 4, Control::picolor},
        {win32::kFirstPaletteBox + 5, Control::picolor},
        {win32::kFirstPaletteBox + 6, Control::picolor},
        {win32::kFirstPaletteBox + 7, Control::picolor},
        {win32::kPicture, Control::Picture1},
        {win32::kPlay, Control::cmdplay},
        {win32::kGamePlace, Control::cboGamePlace},
        {win32::kGameZoom, Control::cboGameZoom},
        {win32::kFrameList, Control::lstframes},
        {win32::kNameField, Control::txtNamestring},
    };
    for (const auto& [id, control] : walk) {
        window.press(VK_TAB);
        expectFocusOn(window, id, control);
    }
}

// The pixels a control shows now.
std::vector<COLORREF> pixelsOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y) {
        // The pixels come row by row, so two results can be compared directly as long as the
        // control kept its size in between.
        for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(control, dc);
    return pixels;
}

TEST(Win32Window, TheFocusedPaletteBoxAndEmptyListShowItAndSpacePicksTheColour) {
    StartedWindow window;
    HWND view = window.view->handle();
    HWND list = GetDlgItem(view, win32::kFrameList);
    window.perform({"cell", {"0"}});
    // Play and the Game View's two lists come before the list.
    for (int i = 0; i < 4; ++i) window.press(VK_TAB);
    expectFocusOn(window, win32::kFrameList, Control::lstframes);
    // Windows asks the window to draw an empty list's focus mark as row -1
    // (Wine draws it itself, so the test asks as Windows does).
    const RECT row{0, 0, 100, 16};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made to match the screen and not the new memory context, which starts with a
    // one-colour bitmap and would give another such.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, row.right, row.bottom);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    FillRect(dc, &row, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DRAWITEMSTRUCT item{ODT_LISTBOX,
                        win32::kFrameList,
                        static_cast<UINT>(-1),
                        ODA_FOCUS,
                        ODS_FOCUS,
                        list,
                        dc,
                        row,
                        0};
    SendMessageW(view, WM_DRAWITEM, win32::kFrameList, reinterpret_cast<LPARAM>(&item));
    int marked = 0;
    // On the white ground any other pixel in the top row must come from the focus mark, whose
    // upper edge lies there.
    for (int x = 0; x < row.right; ++x) marked += GetPixel(dc, x, 0) != RGB(255, 255, 255);
    EXPECT_GT(marked, 0) << "the empty list shows no focus";
    // The old bitmap goes back in first, since a bitmap still selected into a device context
    // cannot be deleted properly.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);

    typeIntoTheCells(window);
    window.perform({"cell", {"1"}});
    HWND black = GetDlgItem(view, win32::kFirstPaletteBox + 7);
    // The picture has the focus after the click on cell 1, so this is the palette box without its
    // mark, to compare with its look after Shift+Tab.
    const std::vector<COLORREF> boxUnfocused = pixelsOf(black);
    window.press(VK_TAB, {VK_SHIFT});
    expectFocusOn(window, win32::kFirstPaletteBox + 7, Control::picolor);
    UpdateWindow(black);
    EXPECT_NE(pixelsOf(black), boxUnfocused) << "the palette box shows no focus";
    window.press(VK_SPACE);
    EXPECT_EQ(window.core->state().colpreview, 7);
    // Space gave the colour to cell 1, where the cursor was left before the focus went to the
    // palette box, and the focus then returned to the cells.
    EXPECT_EQ(window.core->state().cellColour[1], 7);
    expectFocusOn(window, win32::kPicture, Control::Picture1);
}

TEST(Win32Window, SpaceInTheFrameListPlaysAndStopsThePreview) {
    StartedWindow window;
    // Each frame shows for over a minute: no tick comes during the test.
    for (int i = 0; i < 3; ++i) {
        window.perform({"click", {"cmdAddframe"}});
        // 13000 steps of 5 ms are 65 seconds, so playIndex changes during the test just by what
        // the keys and the menu do.
        window.perform({"time", {"13000"}});
    }
    HWND play = GetDlgItem(GetDlgItem(window.view->handle(), win32::kPicture), win32::kPlay);
    window.clickRow(1);
    window.press(VK_SPACE);
    // Playing starts with the first frame although row 1 is selected. A playIndex of -1, as
    // further down, means that nothing plays.
    EXPECT_EQ(window.core->state().playIndex, 0);
    EXPECT_EQ(win32::windowText(play), L"&Play") << "once through, Play starts again";
    // Turning the loop on while the preview runs changes the button at once: a loop has no end of
    // its own, so the button now stops it.
    window.menu("mnuloop");
    EXPECT_EQ(win32::windowText(play), L"&Stop");
    window.clickRow(1);
    window.press(VK_SPACE);
    EXPECT_EQ(window.core->state().playIndex, -1);
    EXPECT_EQ(win32::windowText(play), L"&Play");
    window.press(VK_SPACE);
    EXPECT_EQ(window.core->state().playIndex, 0);
    EXPECT_EQ(win32::windowText(play), L"&Stop");
}

// Whether all of a control shows in the window's client area, above the
// status bar.
bool shownWhole(HWND view, HWND control) {
    RECT place, client, status;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&place), 2);
    GetClientRect(view, &client);
    GetWindowRect(GetDlgItem(view, win32::kStatusBar), &status);
    // Just the height of the status bar is used, so its rectangle can stay in screen coordinates.
    // The left and right edges of the control are not looked at.
    return place.top >= 0 && place.bottom <= client.bottom - (status.bottom - status.top);
}

TEST(Win32Window, AtHighDpiOnASmallScreenTheWindowFitsAndTheRestScrolls) {
    StartedWindow window;
    HWND view = window.view->handle();
    RECT place;
    GetWindowRect(view, &place);
    // Moved to a screen of 240 DPI (2.5 times), Windows suggests 2.5 times the size.
    constexpr UINT kDpi = 240;
    // At the normal 96 DPI a length of 100 becomes 100 * 240 / 96 = 250.
    const auto scaled = [](LONG pixels) { return MulDiv(pixels, kDpi, USER_DEFAULT_SCREEN_DPI); };
    RECT suggested{place.left, place.top, place.left + scaled(place.right - place.left),
                   place.top + scaled(place.bottom - place.top)};
    // The message is what Windows sends when a window comes to a screen of another scale, with the
    // new DPI for both directions and a suggested place. Sending it spares the test a second
    // screen.
    SendMessageW(view, WM_DPICHANGED, MAKEWPARAM(kDpi, kDpi), reinterpret_cast<LPARAM>(&suggested));
    pumpMessages();
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromWindow(view, MONITOR_DEFAULTTONEAREST), &screen);
    GetWindowRect(view, &place);
    EXPECT_GE(place.top, screen.rcWork.top);
    EXPECT_LE(place.bottom, screen.rcWork.bottom);
    const win32::Scale scale(kDpi);
    const RECT list = placeOf(view, win32::kFrameList);
    // The two lengths are scaled separately and then subtracted. Scaling their difference in one
    // go could come out a pixel apart through rounding.
    EXPECT_EQ(list.bottom - list.top, scale.pixels(2580) - scale.pixels(kFrameListGive))
        << "the frame list gives its share first";

    HWND play = GetDlgItem(GetDlgItem(view, win32::kPicture), win32::kPlay);
    ASSERT_FALSE(shownWhole(view, play)) << "the screen is too short for all";
    SendMessageW(view, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_TRUE(shownWhole(view, play)) << "scrolled to";
    SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
    EXPECT_FALSE(shownWhole(view, play));
    // The view is scrolled to the top here, with Play out of sight. The clicks are sent straight
    // to their controls, so they arrive wherever the view is scrolled, and then Tab moves the
    // focus on to Play.
    window.perform({"click", {"cmdAddframe"}});
    window.perform({"cell", {"0"}});
    window.press(VK_TAB);
    EXPECT_EQ(GetFocus(), play);
    EXPECT_TRUE(shownWhole(view, play)) << "Tab scrolls to it";
}

bool enabled(HWND control) {
    return IsWindowEnabled(control) != FALSE;
}

TEST(Win32Window, LoopPreviewGreysWhatChangesTheListUntilItStops) {
    StartedWindow window;
    for (int i = 0; i < 3; ++i) window.perform({"click", {"cmdAddframe"}});
    window.chooseMenuEntry(win32::commandIdOf("mnuloop"));
    HWND play = window.control(win32::kPlay);
    window.click(play, centreOf(play));
    ASSERT_TRUE(window.core->loopPlaying());
    HWND view = window.view->handle();
    const int windows[] = {
        win32::kAdd,       win32::kCopy,      win32::kDelete,         win32::kApply,
        win32::kNameField, win32::kTimeField, win32::kFirstPaletteBox};
    const int menuEntries[] = {
        win32::commandIdOf("mnufilenew"),  win32::commandIdOf("mnuclearlist"),
        win32::commandIdOf("mnufileload"), win32::commandIdOf("mnuimportscript"),
        win32::commandIdOf("mnuundo"),     win32::commandIdOf("mnudeleteselected")};
    // The one check serves both ways: all these controls and entries must be greyed while the loop
    // runs, and all must be back after it, so a control left greyed is found as well.
    const auto greyed = [&](bool expected) {
        for (const int id : windows) EXPECT_EQ(enabled(GetDlgItem(view, id)), !expected) << id;
        for (const int id : menuEntries)
            EXPECT_EQ((window.menuState(id) & MF_GRAYED) != 0, expected) << id;
    };
    greyed(true);
    // Play must stay usable, since it also stops the loop, and saving stays possible because it
    // leaves the list as it is.
    EXPECT_TRUE(enabled(play));
    EXPECT_FALSE(window.menuState(win32::commandIdOf("mnufilesave")) & MF_GRAYED);

    // The keys and the button that change the list do nothing meanwhile.
    const std::vector<std::string> entries = window.core->state().frames.entries();
    window.clickRow(0);
    window.press(VK_DELETE);
    window.press('N', {VK_CONTROL});
    // The click is sent straight to the button, so it arrives although Windows gives a disabled
    // window no mouse input. The letters below go straight to the cells in the same way.
    window.perform({"click", {"Command1"}});
    window.typeInto(GetDlgItem(view, win32::kPicture), "xy");
    EXPECT_EQ(window.core->state().frames.entries(), entries);
    EXPECT_TRUE(window.dialogs.messages.empty());

    window.press(VK_ESCAPE);
    ASSERT_FALSE(window.core->loopPlaying());
    greyed(false);
}

TEST(Win32Window, NewAndClearListStartAnUntitledFrameset) {
    StartedWindow window;
    HMENU file = GetSubMenu(GetMenu(window.view->handle()), 0);
    EXPECT_EQ(StartedWindow::entriesOf(file).front(), L"&New\tCtrl+N");
    HWND view = window.view->handle();
    // The shortcut of one entry and the other entry itself must leave the same state behind. The
    // frameset is saved just before, so neither asks about unsaved work.
    for (const int clear : {win32::commandIdOf("mnufilenew"), win32::commandIdOf("mnuclearlist")}) {
        window.perform({"click", {"cmdAddframe"}});
        window.perform({"cell", {"0"}});
        window.perform({"type", {"ab"}});
        window.saveAs("kept");
        const std::string kept = fileBytes(window.folder.path() / "kept.gly");
        if (clear == win32::commandIdOf("mnufilenew"))
            window.press('N', {VK_CONTROL});
        else
            window.chooseMenuEntry(clear);
        EXPECT_TRUE(endsWith(window.caption(), L" - Untitled")) << clear;
        EXPECT_EQ(win32::windowText(GetDlgItem(view, win32::kNameField)), L"");
        EXPECT_EQ(win32::windowText(GetDlgItem(view, win32::kTimeField)), L"");
        EXPECT_EQ(window.status(), L"");
        window.press('S', {VK_CONTROL});
        EXPECT_EQ(window.core->state().windowWidth, kWideWidth) << "Save asks for a file";
        window.press(VK_ESCAPE);
        window.press('E', {VK_CONTROL});
        ASSERT_EQ(window.dialogs.messages.size(), 1u);
        // Searching backwards from position 0 can match at the very start alone, so this checks
        // how the message begins without fixing the rest of it.
        EXPECT_EQ(window.dialogs.messages[0].rfind("The frame list is empty", 0), 0u);
        // The messages pile up in the recorder, and the next round again expects exactly one.
        window.dialogs.messages.clear();
        EXPECT_EQ(fileBytes(window.folder.path() / "kept.gly"), kept);
        window.press('Z', {VK_CONTROL});
        EXPECT_TRUE(endsWith(window.caption(), L" - kept.gly"));
        // Redo returns to the untitled, empty list, so the next round starts as the first did.
        // Removing kept.gly keeps its save from asking whether to replace the file, a question
        // that nothing here would answer.
        window.press('Y', {VK_CONTROL});
        fs::remove(window.folder.path() / "kept.gly");
    }
}

TEST(Win32Window, TypingIntoTheCellsIsUndoneAsOneStep) {
    StartedWindow window;
    window.perform({"click", {"cmdAddframe"}});
    window.perform({"cell", {"0"}});
    window.perform({"type", {"Tom"}});
    // The cursor stands after "Tom", and Left puts it on the "m", which "n" then replaces, with
    // "y" after it: "Tony". Moving the cursor also ends the step, so the first undo takes back
    // "ny" and the second the whole "Tom".
    window.press(VK_LEFT);
    window.perform({"type", {"ny"}});
    EXPECT_EQ(window.core->state().frames.name(0), "Tony");
    window.press('Z', {VK_CONTROL});
    EXPECT_EQ(window.core->state().frames.name(0), "Tom");
    window.press('Z', {VK_CONTROL});
    EXPECT_EQ(window.core->state().frames.name(0), "");
    EXPECT_EQ(window.core->undoMenuText(), "Undo Add frame");
}

TEST(Win32Window, TheTimeFieldTakesOnlyNumbersAndKeepsItsCaret) {
    StartedWindow window;
    window.perform({"click", {"cmdAddframe"}});
    window.saveAs("kept");
    HWND time = GetDlgItem(window.view->handle(), win32::kTimeField);
    window.retype(win32::kTimeField, "abc");
    // Each letter is refused although the whole text was selected, so the old text stays, its
    // leading space included, and the frameset does not count as changed.
    EXPECT_EQ(win32::windowText(time), L" 50");
    EXPECT_TRUE(endsWith(window.caption(), L" - kept.gly")) << "nothing changed";
    window.retype(win32::kTimeField, "4x0");
    // "4" replaces the selected text, "x" is refused and "0" must land behind the "4". If refusing
    // a letter sent the caret to the start, the result would be "04".
    EXPECT_EQ(win32::windowText(time), L"40");
    EXPECT_EQ(window.core->state().txttime.get(), "40");
    EXPECT_TRUE(endsWith(window.caption(), L" - kept.gly *"));
}

TEST(Win32Window, LoadingShowsTheFirstFrame) {
    StartedWindow window;
    window.perform({"click", {"cmdAddframe"}});
    window.perform({"cell", {"0"}});
    window.perform({"type", {"one"}});
    window.saveAs("kept");
    window.perform({"click", {"cmdAddframe"}});
    {
        BoxAnswerer boxes({L"Discard"});
        // The first recent entry is kept.gly. The added frame is unsaved and current at this
        // point, so the checks below would find frame 1 and an empty name if the load did not
        // happen.
        window.chooseMenuEntry(win32::kFirstRecent);
    }
    HWND view = window.view->handle();
    EXPECT_EQ(window.core->state().frames.current(), 0);
    EXPECT_EQ(win32::windowText(GetDlgItem(view, win32::kNameField)), L"one");
    // The list's own focus row has to agree with the core's current frame, since the arrow keys
    // would go on from there.
    EXPECT_EQ(SendMessageW(GetDlgItem(view, win32::kFrameList), LB_GETCARETINDEX, 0, 0), 0);
    EXPECT_EQ(window.status(), L"  In game: 3 of 35 bytes");
}

// The status area checks the name as the game chosen in Options > Game does,
// and its tooltip holds the findings in full, where the area cuts its line.
TEST(Win32Window, TheStatusAreaFollowsTheChosenGameAndItsTipHoldsTheFindings) {
    StartedWindow window;
    // The start-up note on the glyphs ends first.
    SendMessageW(window.view->handle(), WM_TIMER, win32::kNoteTimer, 0);
    window.perform({"click", {"cmdAddframe"}});
    window.retype(win32::kNameField, "^1Hi^0");
    HWND bar = GetDlgItem(window.view->handle(), win32::kStatusBar);
    // "^1Hi^0" has 6 bytes. This game drops the "^0", which leaves "^1Hi" with 4. EtLegacy, chosen
    // below, keeps the code, so the count goes up to 6 and there is no finding left for the tip.
    EXPECT_EQ(window.status(), L"  In game: 4 of 35 bytes - black colour codes are removed");
    EXPECT_EQ(window.toolTipOf(bar),
              L"The game shows \"^1Hi\" (4 of 35 bytes):\r\n- black colour codes are removed");
    const auto games = gameProfiles();
    // The game is looked up by its id, so the test does not depend on its place in the list. That
    // place is then what gives the menu entry's id.
    const auto legacy = std::ranges::find(games, GameId::EtLegacy, &GameProfile::id);
    ASSERT_NE(legacy, games.end());
    window.chooseMenuEntry(win32::kFirstGame + static_cast<int>(legacy - games.begin()));
    EXPECT_EQ(window.status(), L"  In game: 6 of 35 bytes");
    EXPECT_EQ(window.toolTipOf(bar), L"");

    window.retype(win32::kNameField, "^1");
    EXPECT_NE(window.toolTipOf(bar).find(L"nothing visible: shows as UnnamedPlayer"),
              std::wstring::npos);
}

// A window of this thread whose class is `name`, shown.
HWND shownWindowOf(const wchar_t* name) {
    struct Search {
        const wchar_t* name;
        HWND found;
    } search{name, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            // The callback takes no captures, so the name to look for and the window found travel
            // through the one argument. Returning FALSE ends the search at the first match; with
            // no match the result stays null.
            auto& search = *reinterpret_cast<Search*>(found);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) != search.name || !IsWindowVisible(window))
                return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Start-up's windows come before the main window and show the program's
// icon all the same.
TEST(Win32Window, TheDrivePromptAndTheSearchProgressShowTheProgramIcon) {
    // These are static because a timer's callback is a plain function and cannot capture anything.
    // They are set anew for each of the two windows.
    static HICON seen = nullptr;
    static const wchar_t* awaited = nullptr;
    const auto iconOnceShown = [](const wchar_t* windowClass) {
        seen = nullptr;
        awaited = windowClass;
        return SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
            // The timer ticks inside the message loop of the window being watched, which holds up
            // the test itself. The first tick that gets an icon keeps it, and the close message is
            // what lets the call under test return.
            if (HWND shown = shownWindowOf(awaited); shown && !seen) {
                seen = reinterpret_cast<HICON>(SendMessageW(shown, WM_GETICON, ICON_BIG, 0));
                PostMessageW(shown, WM_CLOSE, 0, 0);
            }
        });
    };

    win32::Win32Dialogs dialogs;
    UINT_PTR timer = iconOnceShown(L"GlyphaneInputBox");
    EXPECT_EQ(dialogs.input("Drive?", "Find the game", "C"), std::nullopt);
    // The timer has to go before the next one starts, as both use the same two variables.
    KillTimer(nullptr, timer);
    EXPECT_NE(seen, nullptr) << "the drive prompt";

    // A search that runs until the window is closed (which cancels it).
    win32::Win32SearchRunner search([](const fs::path&, const std::string&,
                                       SearchProgress* progress) -> std::optional<fs::path> {
        while (!progress->cancelled()) Sleep(5);
        return std::nullopt;
    });
    timer = iconOnceShown(L"GlyphaneSearchProgress");
    EXPECT_EQ(search.run("C:\\", "sp_pak2.pk3"), std::nullopt);
    KillTimer(nullptr, timer);
    EXPECT_NE(seen, nullptr) << "the search progress";
}

TEST(Win32Window, FirstStartAsksForTheDriveSearchesItAndWritesTheSettings) {
    // Drive Q: of this Wine prefix shows a prepared tree (map-drive.sh).
    ASSERT_NE(GetDriveTypeW(L"Q:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR))
        << "Wine's drive Q: is not mapped; the test win32.map_drive maps it";
    // writeSettings is not called here, so the folder has no gly.cfg and Form_Load has to ask for
    // the drive. The one scripted answer is "Q"; a second question would be cancelled.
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

// The user's settings folder as the program names it (roaming AppData +
// "\Glyphane"), set aside for the test and put back after it.
class UsersSettingsFolder {
  public:
    UsersSettingsFolder() {
        wchar_t* roaming = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)))
            path_ = fs::path(roaming) / L"Glyphane";
        // The text has to be freed whether or not the call succeeded, and freeing null does
        // nothing. The path above is a copy of it.
        CoTaskMemFree(roaming);
        aside_ = path_.parent_path() / L"Glyphane set aside by the window test";
        if (fs::exists(path_))
            fs::rename(path_, aside_);
        fs::create_directories(path_);
    }
    ~UsersSettingsFolder() {
        std::error_code ignored;
        // The test's own folder must go first, or the user's could not be renamed back to the same
        // name. Errors are taken as codes here so that the destructor does not throw.
        fs::remove_all(path_, ignored);
        if (fs::exists(aside_, ignored))
            fs::rename(aside_, path_, ignored);
    }
    // A copy would run the restoring twice and could remove the user's folder after it was put
    // back.
    UsersSettingsFolder(const UsersSettingsFolder&) = delete;
    UsersSettingsFolder& operator=(const UsersSettingsFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_, aside_;
};

// Runs the program as Explorer's "Open" runs it on a frameset: in the
// frameset's folder, with the frameset as its one argument. The program
// closes itself once its window shows; a program that waits in a box
// instead is ended after a minute. Gives whether it closed by itself with
// exit code 0.
bool programOpensAndCloses(const fs::path& frameset) {
    // Both paths stand in quotes, as either may hold spaces. The text is a variable of its own
    // because CreateProcessW may write into the buffer it is given.
    std::wstring commandLine =
        L"\"" + fs::path(GLYPHANE_PROGRAM).wstring() + L"\" \"" + frameset.wstring() + L"\"";
    // The new process gets a copy of this one's environment when it is created. The variable can
    // therefore be cleared right after the start, and later processes do not get it.
    SetEnvironmentVariableW(L"GLYPHANE_QUIT_AFTER_SHOW", L"1");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program{};
    const bool started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       frameset.parent_path().c_str(), &startup, &program);
    SetEnvironmentVariableW(L"GLYPHANE_QUIT_AFTER_SHOW", nullptr);
    if (!started)
        return false;
    const bool closed = WaitForSingleObject(program.hProcess, 60000) == WAIT_OBJECT_0;
    // The starting value counts as a failure, and it stays when the program did not close in time.
    DWORD exitCode = 1;
    if (closed) {
        GetExitCodeProcess(program.hProcess, &exitCode);
    } else {
        TerminateProcess(program.hProcess, 1);
        // TerminateProcess returns before the process has gone. Waiting for it makes sure that it
        // no longer holds files in the folders the test is about to remove.
        WaitForSingleObject(program.hProcess, INFINITE);
    }
    CloseHandle(program.hThread);
    CloseHandle(program.hProcess);
    return closed && exitCode == 0;
}

TEST(Win32Program, AFramesetOpenedFromItsFolderUsesTheGameFolderSetAndLeavesNoSettingsThere) {
    // This comes first so that the user's own settings are out of the way before the program runs,
    // and it is destroyed last, after the folder of framesets.
    UsersSettingsFolder settings;
    WorkingFolder framesets;  // holds no gly.cfg, as the folder of a downloaded frameset
    // The game folder is named in the user's settings alone, so the program has to find it there.
    // If it looked just in the frameset's folder, it would stop at the drive prompt.
    std::ofstream(settings.path() / "gly.cfg", std::ios::binary)
        << (framesets.path() / "game").string() << "\\\r\n";
    const fs::path frameset = framesets.path() / "two.gly";
    fs::copy_file(kTestData + "/frameset_two_frames.gly", frameset);

    EXPECT_TRUE(programOpensAndCloses(frameset))
        << "the program waited, as in the drive prompt, instead of opening the frameset";
    EXPECT_FALSE(fs::exists(framesets.path() / "gly.cfg"));
    // The program ran as a process of its own, so its state cannot be asked. The list of recent
    // framesets it wrote is the trace that shows the file was opened.
    const RecentFramesets opened = readRecentFramesets(settings.path());
    ASSERT_FALSE(opened.empty()) << "the frameset was not opened";
    // This asks whether both paths lead to the same file, so a different spelling of the path,
    // such as a short folder name, does not matter.
    EXPECT_TRUE(fs::equivalent(opened.front(), frameset));
}

}  // namespace
}  // namespace gly::testing
