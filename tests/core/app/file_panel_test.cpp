// The file panel in the window: opening it from the menu, the folder and
// file lists, the path and file name boxes, the drives, and Cancel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "files/file_panel.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Drives the file panel as a user does, through menu entries, boxes, lists and keys, and reads the
// outcome from the window's state, the scripted dialogs and the folders on disk. The fixture adds
// a small tree of folders and files under the working folder after the window has started, and
// offers two drives: the root folder, then the working folder itself. Tests open the panel from
// the File menu first, because opening sets its mode and empties its boxes, and only then pick a
// folder, file or drive. Where nothing may change, a FilesState taken just before the action is
// compared with one taken after it.
class FilePanelTest : public FilesTest {
  protected:
    FilePanelTest() {
        // The names are picked for what they test: mixed case for sorting, sub.gly is a folder
        // that looks like a frameset, and .git must stay out of the lists.
        for (const char* sub :
             {"designs/alpha", "designs/Zeta", "designs/sub.gly", "designs/.git", "empty"}) {
            fs::create_directories(folder() / sub);
        }
        // Empty files are enough for the lists; a test that loads one has to give it content
        // first. B.GLY tests matching without regard to case.
        for (const char* file : {"a.gly", "B.GLY", "notes.txt", ".hidden.gly"}) {
            writeBytes(designs() / file, "");
        }
        // driveRoots refers to the list inside the started window's fixture, so this assignment
        // changes what the panel offers.
        driveRoots = {kRootFolder, folder().string()};
    }
    fs::path designs() const { return folder() / "designs"; }
    const FilePanel& panel() const { return window.state().filePanel; }
    // The File menu entry that opens the panel in `mode`.
    void openPanel(const std::string& mode) {
        mode == "Save" ? window.mnufilesave_Click() : window.mnufileload_Click();
    }
};

TEST_F(FilePanelTest, TheMenuOpensThePanelInItsModeWithEmptyBoxes) {
    // Written after the window has started, so finding it in the list below shows that the list
    // does not date from the start.
    writeBytes(folder() / "top.gly", "");
    // Open comes a second time to show that the caption also changes back from Save.
    for (const std::string mode : {"Open", "Save", "Open"}) {
        SCOPED_TRACE(mode);
        // Text is left in both boxes before each opening; without it the checks for empty boxes
        // would pass even if opening cleared nothing.
        window.userEditsPath("typed path");
        window.userEditsFileName("typed name");
        openPanel(mode);
        EXPECT_EQ(window.state().windowWidth, kWideWidth);
        EXPECT_EQ(panel().cmdopenCaption, mode);
        EXPECT_EQ(panel().txtpath, "");
        EXPECT_EQ(panel().txtfilename, "");
    }
    EXPECT_EQ(panel().dirFolder, folder().string());
    EXPECT_EQ(panel().fileFolder, folder().string());
    EXPECT_EQ(panel().files, std::vector<std::string>{"top.gly"});
    // An assertion that stops the test, since the next checks index the second drive.
    ASSERT_EQ(panel().drives.size(), 2u);
    // Drives show their letter where there are drive letters.
    const std::string label = kFileNameCase == FileNameCase::Counts ? folder().string() : "c:";
    EXPECT_EQ(panel().drives[1].label, label);
    // The working folder is itself the second root, and that entry is the current one.
    EXPECT_EQ(panel().driveIndex, 1);
}

TEST_F(FilePanelTest, OpeningAFolderMovesTheFileListAndThePathBox) {
    window.mnufileload_Click();
    // The closing slash must not survive: the folder and path checks below expect the name without
    // it.
    window.userOpensFolder(designs().string() + "/");

    EXPECT_EQ(panel().dirFolder, designs().string());
    EXPECT_EQ(panel().fileFolder, designs().string());
    EXPECT_EQ(panel().txtpath, designs().string());
    // notes.txt, .hidden.gly and the folder sub.gly are left out, and B.GLY sorts after a.gly
    // whatever its case.
    EXPECT_EQ(panel().files, (std::vector<std::string>{"a.gly", "B.GLY"}));
    std::vector<std::tuple<std::string, int, bool>> rows;
    for (const auto& row : panel().folderRows) rows.emplace_back(row.name, row.indent, row.open);
    // The rows run from the drive's root down to the open folder, one indent per level, then list
    // its subfolders closed. The sibling folder "empty" and the hidden .git do not show.
    const std::vector<std::tuple<std::string, int, bool>> expected = {{folder().string(), 0, true},
                                                                      {"designs", 1, true},
                                                                      {"alpha", 2, false},
                                                                      {"sub.gly", 2, false},
                                                                      {"Zeta", 2, false}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(panel().folderRows[2].path, (designs() / "alpha").string());
}

TEST_F(FilePanelTest, ClickingAFileFillsTheBoxesAndADoubleClickRunsTheAction) {
    // The fixture's a.gly already exists and is empty, so the copy would fail without the
    // overwrite option.
    fs::copy_file(testData("frameset_two_frames.gly"), designs() / "a.gly",
                  fs::copy_options::overwrite_existing);
    window.mnufileload_Click();
    window.userOpensFolder(designs().string());
    // A different text in the path box, so that the click has something to put right.
    window.userEditsPath("elsewhere");
    window.userSelectsFile(0);
    EXPECT_EQ(panel().txtfilename, "a.gly");
    EXPECT_EQ(panel().txtpath, designs().string());

    window.File1_DblClick();
    EXPECT_EQ(window.state().frames.entries(),
              (std::vector<std::string>{" 1  :- ^1Red", " 2  :- blue"}));
    EXPECT_EQ(window.state().caption, kTitlePrefix + "a.gly");
    EXPECT_EQ(window.state().windowWidth, kNarrowWidth);

    // Round trip: the double click in Save mode writes "new" over a.gly, the list is cleared, and
    // the double click in Open mode must bring the name back. Row 0 is a.gly each time because the
    // panel still shows designs when it is opened again.
    app.makeFrames({"new"});
    window.mnufilesave_Click();
    window.userSelectsFile(0);
    window.File1_DblClick();
    window.mnuclearlist_Click();
    window.mnufileload_Click();
    window.userSelectsFile(0);
    window.File1_DblClick();
    EXPECT_EQ(app.names(), std::vector<std::string>{"new"});
    EXPECT_TRUE(app.dialogs.messages.empty());
}

#ifndef _WIN32
// Sets HOME for the test's run, as the user's home folder.
class HomeFolder {
  public:
    explicit HomeFolder(const fs::path& folder) {
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // outlive that change.
        if (const char* old = std::getenv("HOME"))
            old_ = old;
        ::setenv("HOME", folder.c_str(), 1);
    }
    ~HomeFolder() { old_ ? ::setenv("HOME", old_->c_str(), 1) : ::unsetenv("HOME"); }
    // A copy would restore HOME a second time, possibly while another test value is in force.
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

  private:
    // Empty when HOME was not set at all, which the destructor answers by unsetting it; a HOME set
    // to an empty text is put back as such.
    std::optional<std::string> old_;
};
#endif

TEST_F(FilePanelTest, AFullPathInTheFileNameBoxIsTakenAsItIs) {
    TempFolder elsewhere;
    // Taken before the save, so that the last check can tell whether anything landed in the folder
    // the panel shows.
    const auto designsBefore = folderNames(designs());
    app.makeFrames({"far"}, {9});
    window.mnufilesave_Click();
    window.userOpensFolder(designs().string());
    // Typed without an extension; the file appears as far.gly.
    window.userEditsFileName((elsewhere.path() / "far").string());
    window.cmdopen_Click();
    EXPECT_EQ(app.dialogs.messages, std::vector<Message>{});
    EXPECT_TRUE(fs::is_regular_file(elsewhere.path() / "far.gly"));
    EXPECT_EQ(window.state().caption, kTitlePrefix + "far.gly");

    // Replaces the list, so the name "far" can only come back from the file.
    app.makeFrames({"near"});
    window.mnufileload_Click();
    window.userOpensFolder(designs().string());
    window.userEditsFileName((elsewhere.path() / "far.gly").string());
    window.cmdopen_Click();
    EXPECT_EQ(app.dialogs.messages, std::vector<Message>{});
    EXPECT_EQ(app.names(), std::vector<std::string>{"far"});
    EXPECT_EQ(window.state().caption, kTitlePrefix + "far.gly");
    EXPECT_EQ(folderNames(designs()), designsBefore);
#ifndef _WIN32
    // "~/" leads to the home folder.
    const HomeFolder home(elsewhere.path());
    window.mnufilesave_Click();
    window.userEditsFileName("~/home");
    window.cmdopen_Click();
    EXPECT_TRUE(fs::is_regular_file(elsewhere.path() / "home.gly"));
    EXPECT_EQ(window.state().caption, kTitlePrefix + "home.gly");
#endif
}

TEST_F(FilePanelTest, CancelHidesThePanelAndKeepsItsTexts) {
    window.mnufilesave_Click();
    window.userEditsPath("some/path");
    window.userEditsFileName("design");
    window.cmdcancel_Click();
    EXPECT_EQ(window.state().windowWidth, kNarrowWidth);
    EXPECT_EQ(panel().cmdopenCaption, "Save");
    EXPECT_EQ(panel().txtpath, "some/path");
    EXPECT_EQ(panel().txtfilename, "design");
    // No design file was written; game and gly.cfg belong to the started window's own folder.
    EXPECT_EQ(folderNames(folder()),
              (std::vector<std::string>{"designs", "empty", "game", "gly.cfg"}));
}

TEST_F(FilePanelTest, TheActionButtonDoesNothingWithoutAFileName) {
    app.makeFrames({"a"});
    for (const std::string mode : {"Open", "Save"}) {
        SCOPED_TRACE(mode);
        openPanel(mode);
        // Taken after opening, because opening itself changes the width, mode and boxes.
        const FilesState before = FilesState::of(window);
        window.cmdopen_Click();
        EXPECT_EQ(FilesState::of(window), before);
    }
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_EQ(folderNames(folder()),
              (std::vector<std::string>{"designs", "empty", "game", "gly.cfg"}));
}

TEST_F(FilePanelTest, EnterInThePathBoxMovesTheListsToAFolderWithMatchingFiles) {
    struct Case {
        std::string typed;
        int key;
        bool moves;
    };
    const std::string d = designs().string();
    // A move needs Enter (13) and a last part that matches files: a closing slash stands for the
    // panel's usual files, otherwise the part after the slash is the pattern. So the folder
    // "empty" and *.zip stay put, while notes.txt moves although the list would not show it. The
    // path without its closing slash does not move, and "designs/" is taken from the working
    // folder.
    const std::vector<Case> cases = {
        {"", 13, false},
        {d, 13, false},
        {d + "/", 'a', false},
        {(folder() / "empty").string() + "/", 13, false},
        {d + "/*.zip", 13, false},
        {d + "/", 13, true},
        {"designs/", 13, true},
        {d + "/*.GLY", 13, true},
        {d + "/notes.txt", 13, true},
    };
    window.mnufileload_Click();
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\" then key " + std::to_string(c.key));
        // Each row starts from the working folder again, so a move made by an earlier row cannot
        // count for this one.
        window.userOpensFolder(folder().string());
        window.userEditsPath(c.typed);
        window.txtpath_KeyPress(c.key);
        const std::string expected = c.moves ? d : folder().string();
        EXPECT_EQ(panel().fileFolder, expected);
        EXPECT_EQ(panel().dirFolder, expected);
        // After a move the box shows the folder alone, without the typed slash or pattern;
        // otherwise the typed text stays.
        EXPECT_EQ(panel().txtpath, c.moves ? d : c.typed);
        EXPECT_EQ(panel().driveIndex, 1);
    }
}

TEST_F(FilePanelTest, ADriveShowsTheFolderLastShownOnIt) {
    window.mnufileload_Click();
    window.userOpensFolder(designs().string());
    // Nothing has been shown on this drive yet, so it opens at its root.
    window.userChoosesDrive(0);
    EXPECT_EQ(panel().dirFolder, kRootFolder);
    EXPECT_EQ(panel().fileFolder, kRootFolder);
    EXPECT_EQ(panel().txtpath, kRootFolder);
    // Back on the second drive the panel returns to designs, not to the drive's own root.
    window.userChoosesDrive(1);
    EXPECT_EQ(panel().dirFolder, designs().string());
    EXPECT_EQ(panel().txtpath, designs().string());
    EXPECT_EQ(panel().driveIndex, 1);
}

TEST_F(FilePanelTest, AnUnreadableDriveIsReportedAndTheListsStay) {
    // The folder is never created, which makes it a drive that cannot be read.
    const std::string unplugged = (folder() / "unplugged").string();
    driveRoots.push_back(unplugged);
    window.mnufileload_Click();
    window.userOpensFolder(designs().string());
    const FilesState before = FilesState::of(window);
    window.userChoosesDrive(2);
    EXPECT_EQ(app.dialogs.messages, oneMessage("The drive " + panel().drives[2].label +
                                               " cannot be read: " + kNoFolderReason + "."));
    // Checked on its own because FilesState does not hold the drive index: the choice must fall
    // back from 2 to 1.
    EXPECT_EQ(panel().driveIndex, 1);
    EXPECT_EQ(FilesState::of(window), before);
}

}  // namespace
}  // namespace gly::testing
