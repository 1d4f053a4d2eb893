// File > Recent Framesets: saves and loads put their file first, the list
// outlives the run, and opening one behaves as Load Frameset.

#include <gtest/gtest.h>

#include <functional>

#include "files/recent_framesets.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Drives the recent framesets menu through a main window whose dialogs, randomness and process are
// fakes and whose folders are test folders. Tests save or load framesets by name, then compare the
// window's list in memory with the one kept in the settings folder. Where a later run matters, a
// second window is built on the same ports, so what it knows of the first comes through the list
// file. Clicking an entry goes through the same question about unsaved work and the same undo step
// as loading a frameset.
class RecentFramesetsMenu : public FilesTest {
  protected:
    RecentFramesetsMenu() { app.makeFrames({"a", "b"}, {10, 20}); }
    fs::path file(const std::string& name) const { return folder() / name; }
    const RecentFramesets& recent() const { return window.state().recentFramesets; }
    // The ports of the program's next run: the same folders and fakes.
    Ports nextRunPorts() {
        // Sharing the settings folder is what lets the next window find the list file this one
        // wrote, and sharing the dialogs keeps both windows' questions and messages in one record.
        return Ports{.dialogs = app.dialogs,
                     .random = app.random,
                     .process = app.process,
                     .workingFolder = folder(),
                     .settingsFolder = app.settingsFolder.path()};
    }
};

TEST_F(RecentFramesetsMenu, SavesAndLoadsPutTheirFileFirstAndKeepTheList) {
    saveAs("one");
    app.makeFrames({"c"});
    saveAs("two");
    loadAs("one.gly");
    // Saving "one" and then "two" gives two, one; loading one.gly moves its entry to the front
    // instead of adding a second, which leaves one, two.
    EXPECT_EQ(recent(), (RecentFramesets{file("one.gly"), file("two.gly")}));
    EXPECT_EQ(readRecentFramesets(app.settingsFolder.path()), recent());
    // Entries count from 0 but captions from 1, so index 1 shows 2. The ampersand makes that digit
    // the menu's access key.
    EXPECT_EQ(window.recentFramesetCaption(1), "&2 " + file("two.gly").string());
}

TEST_F(RecentFramesetsMenu, OpeningOneAsksAboutUnsavedWorkAndIsOneUndoStep) {
    saveAs("one");
    app.makeFrames({"c"});
    // One answer for each of the two clicks below, used in this order.
    app.dialogs.saveChoices = {SaveChoice::Cancel, SaveChoice::Discard};

    window.mnurecent_Click(0);
    EXPECT_EQ(app.names(), Names{"c"}) << "cancelled";
    window.mnurecent_Click(0);
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    EXPECT_EQ(window.state().caption, kTitlePrefix + "one.gly");
    EXPECT_EQ(window.undoMenuText(), "Undo Load Frameset");
    window.mnuundo_Click();
    EXPECT_EQ(app.names(), Names{"c"});
    // Both clicks must have asked, the cancelled one included, so the question is expected twice.
    EXPECT_EQ(app.dialogs.questions, (Names(2, "Save changes to one.gly?")));
}

TEST_F(RecentFramesetsMenu, TheNextRunOffersTheListAndSavesUntitledWorkFirst) {
    saveAs("one");
    MainWindow next(nextRunPorts());
    next.Form_Load();
    EXPECT_EQ(next.state().recentFramesets, RecentFramesets{file("one.gly")});
    // The added frame is unsaved work without a file name, so the question's Save has to ask for a
    // name first.
    next.cmdAddframe_Click();
    app.dialogs.saveChoices = {SaveChoice::Save};

    next.mnurecent_Click(0);
    // The click returns with the load still waiting: the window has widened to show the file
    // panel, and cmdopen_Click below saves the work and then finishes the load.
    EXPECT_EQ(next.state().windowWidth, kWideWidth) << "the panel asks where to save";
    next.userEditsFileName("keep");
    next.cmdopen_Click();
    EXPECT_EQ(next.state().frames.entries(), window.state().frames.entries());
    EXPECT_EQ(next.state().windowWidth, kNarrowWidth);
    // keep.gly entered the list when it was saved, and one.gly moved ahead of it when the load
    // followed.
    EXPECT_EQ(next.state().recentFramesets, (RecentFramesets{file("one.gly"), file("keep.gly")}));
    EXPECT_EQ(next.undoMenuText(), "Undo Load Frameset");
}

TEST_F(RecentFramesetsMenu, AFileThatWentIsGreyedAndChangesNothing) {
    saveAs("one");
    fs::remove(file("one.gly"));
    EXPECT_FALSE(window.recentFramesetExists(0));
    const FilesState before = FilesState::of(window);
    window.mnurecent_Click(0);
    // Index 7 lies past the end of a list of one entry. The two clicks together may show just one
    // message and must leave the window's state alone.
    window.mnurecent_Click(7);
    EXPECT_EQ(FilesState::of(window), before);
    ASSERT_EQ(app.dialogs.messages.size(), 1u);
}

TEST_F(RecentFramesetsMenu, AListFileThatCannotBeReadIsToldOnceAndLeftAsItIs) {
    const fs::path list = app.settingsFolder.path() / kRecentFileName;
    const std::string message =
        " It holds the list of recent framesets, so Glyphane leaves it as it is: the framesets "
        "of this run will not be offered in the next.";
    struct Case {
        std::function<void()> make;
        std::string told;
    };
    const std::vector<Case> cases = {
        {[&] { writeBytes(list, "\x01\x02 not a path\r\nnor this\r\n"); },
         "The file " + list.string() + " could not be read: none of its lines names a frameset."},
        {[&] { fs::create_directory(list); },
         "The file " + list.string() + " could not be read: " + kIsFolderReason + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        fs::remove_all(list);
        c.make();
        // A folder has no bytes to compare, so an empty string stands for it both here and in the
        // check after the saves.
        const std::string before = fs::is_regular_file(list) ? fileBytes(list) : "";
        app.dialogs.messages.clear();
        MainWindow next(nextRunPorts());
        next.Form_Load();
        EXPECT_TRUE(next.state().recentFramesets.empty());
        EXPECT_TRUE(app.dialogs.messages.empty()) << "nothing is said at start-up";
        // Two saves in one run, because the message must come with the first failure to keep the
        // list and not again.
        for (const char* name : {"one", "two"}) {
            next.mnufilesave_Click();
            next.userEditsFileName(name);
            next.cmdopen_Click();
        }
        EXPECT_EQ(app.dialogs.messages, oneMessage(c.told + message));
        EXPECT_EQ(next.state().recentFramesets,
                  (RecentFramesets{file("two.gly"), file("one.gly")}));
        EXPECT_EQ(fs::is_regular_file(list) ? fileBytes(list) : "", before);
    }
}

TEST_F(RecentFramesetsMenu, TheFirstEntriesOfAnOversizedListAreKept) {
    const fs::path list = app.settingsFolder.path() / kRecentFileName;
    // Two good lines are followed by nine million bytes without a line end. The good ones must
    // survive, and the endless last line must not become an entry.
    writeBytes(list, "/old/one.gly\r\n/old/two.gly\r\n" + std::string(9'000'000, 'x'));
    MainWindow next(nextRunPorts());
    next.Form_Load();
    next.mnufilesave_Click();
    next.userEditsFileName("new");
    next.cmdopen_Click();
    const RecentFramesets expected = {file("new.gly"), "/old/one.gly", "/old/two.gly"};
    EXPECT_EQ(next.state().recentFramesets, expected);
    EXPECT_EQ(readRecentFramesets(app.settingsFolder.path()), expected);
    EXPECT_TRUE(app.dialogs.messages.empty());
}

TEST_F(RecentFramesetsMenu, ASettingsFolderThatCannotBeWrittenCostsNothing) {
    // With a file in the folder's place, no list file can be created below that path. The save
    // must still succeed and the list must still work in memory.
    fs::remove_all(app.settingsFolder.path());
    writeBytes(app.settingsFolder.path(), "a file where the folder should be");
    saveAs("one");
    EXPECT_EQ(recent(), RecentFramesets{file("one.gly")});
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_FALSE(window.hasUnsavedChanges());
}

}  // namespace
}  // namespace gly::testing
