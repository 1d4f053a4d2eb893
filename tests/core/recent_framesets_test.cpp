// File > Recent Framesets: which framesets the list keeps and in what order,
// that it outlives the run, and that opening one behaves as Load Frameset.

#include <gtest/gtest.h>

#include "files/recent_framesets.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(RecentFramesetList, NewestFirstWithoutRepeatsAndAtMostFive) {
    struct Case {
        RecentFramesets before;
        const char* added;
        RecentFramesets after;
    };
    // A path already in the list moves to the front instead of appearing twice, so adding "/5" to
    // a full list loses nothing, while the new "/6" pushes out the oldest entry.
    const Case cases[] = {
        {{}, "/a.gly", {"/a.gly"}},
        {{"/a.gly", "/b.gly"}, "/b.gly", {"/b.gly", "/a.gly"}},
        {{"/1", "/2", "/3", "/4", "/5"}, "/6", {"/6", "/1", "/2", "/3", "/4"}},
        {{"/1", "/2", "/3", "/4", "/5"}, "/5", {"/5", "/1", "/2", "/3", "/4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withRecentFrameset(c.before, c.added), c.after) << c.added;
}

TEST(RecentFramesetList, IsKeptInTheSettingsFolderItMakes) {
    TempFolder home;
    // Neither "config" nor the folder inside it exists yet, so saving has to create both levels.
    const fs::path settings = home.path() / "config" / "Glyphane";
    const RecentFramesets kept = {"/x/é one.gly", "/y/two.gly"};
    ASSERT_TRUE(saveRecentFramesets(settings, kept));
    EXPECT_EQ(readRecentFramesets(settings), kept);
    // A folder that is not there and an empty path both read as an empty list, the state of a
    // first run.
    EXPECT_EQ(readRecentFramesets(home.path() / "missing"), RecentFramesets{});
    EXPECT_EQ(readRecentFramesets({}), RecentFramesets{});
    // A file with Windows line ends, an empty line and six paths: the empty line is skipped, no
    // carriage return stays on a path, and the sixth path is left out.
    writeBytes(settings / kRecentFileName, "/1\r\n\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n");
    EXPECT_EQ(readRecentFramesets(settings), (RecentFramesets{"/1", "/2", "/3", "/4", "/5"}));
}

class RecentFramesetsMenu : public FilesTest {
  protected:
    // Each test starts with two frames, a and b, so the first save has content that differs from
    // the frames made later.
    RecentFramesetsMenu() { app.makeFrames({"a", "b"}, {10, 20}); }
    fs::path file(const std::string& name) const { return folder() / name; }
    // Returns a reference into the window's state, so a later call shows the list as it is then,
    // not a snapshot.
    const RecentFramesets& recent() const { return window.state().recentFramesets; }
};

TEST_F(RecentFramesetsMenu, SavesAndLoadsPutTheirFileFirstAndKeepTheList) {
    saveAs("one");
    app.makeFrames({"c"});
    saveAs("two");
    // "two" was saved last, so loading "one" must move it from second place to the front.
    loadAs("one.gly");
    EXPECT_EQ(recent(), (RecentFramesets{file("one.gly"), file("two.gly")}));
    // The list is on disk as soon as the load is done; nothing has to close the window first.
    EXPECT_EQ(readRecentFramesets(app.settingsFolder.path()), recent());
    // The index counts from 0 while the caption counts from 1, so entry 1 is labelled 2.
    EXPECT_EQ(window.recentFramesetCaption(1), "&2 " + file("two.gly").string());
}

TEST_F(RecentFramesetsMenu, OpeningOneAsksAboutUnsavedWorkAndIsOneUndoStep) {
    saveAs("one");
    app.makeFrames({"c"});
    // Answers for the two clicks below, in order: the first question is cancelled, the second
    // discards the changes.
    app.dialogs.saveChoices = {SaveChoice::Cancel, SaveChoice::Discard};

    window.mnurecent_Click(0);
    EXPECT_EQ(app.names(), Names{"c"}) << "cancelled";
    window.mnurecent_Click(0);
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    EXPECT_EQ(window.state().caption, kTitlePrefix + "one.gly");
    EXPECT_EQ(window.undoMenuText(), "Undo Load Frameset");
    window.mnuundo_Click();
    EXPECT_EQ(app.names(), Names{"c"});
    // Both clicks asked, and about one.gly, because the cancelled one left the window with its
    // file and its unsaved change.
    EXPECT_EQ(app.dialogs.questions, (Names(2, "Save changes to one.gly?")));
}

TEST_F(RecentFramesetsMenu, TheNextRunOffersTheListAndSavesUntitledWorkFirst) {
    saveAs("one");
    // A second window on the same settings folder stands for the next run. It shares no window
    // state with the first, so the list it offers can come from the saved file alone.
    MainWindow next(Ports{.dialogs = app.dialogs,
                          .random = app.random,
                          .process = app.process,
                          .workingFolder = folder(),
                          .settingsFolder = app.settingsFolder.path()});
    next.Form_Load();
    EXPECT_EQ(next.state().recentFramesets, RecentFramesets{file("one.gly")});
    // The new frame is unsaved work without a file name, so the answer Save below cannot be
    // carried out until a name is given.
    next.cmdAddframe_Click();
    app.dialogs.saveChoices = {SaveChoice::Save};

    next.mnurecent_Click(0);
    EXPECT_EQ(next.state().windowWidth, kWideWidth) << "the panel asks where to save";
    next.userEditsFileName("keep");
    // Confirming the name finishes the save and then goes on with the load that was waiting for
    // it, all in one click.
    next.cmdopen_Click();
    EXPECT_EQ(next.state().frames.entries(), window.state().frames.entries());
    EXPECT_EQ(next.state().windowWidth, kNarrowWidth);
    // The order shows the sequence: keep.gly was saved first, then one.gly was opened and moved
    // ahead of it.
    EXPECT_EQ(next.state().recentFramesets, (RecentFramesets{file("one.gly"), file("keep.gly")}));
    EXPECT_EQ(next.undoMenuText(), "Undo Load Frameset");
}

TEST_F(RecentFramesetsMenu, AFileThatWentIsGreyedAndChangesNothing) {
    saveAs("one");
    fs::remove(file("one.gly"));
    EXPECT_FALSE(window.recentFramesetExists(0));
    // Taken after the file is removed, so the comparison below covers just the two clicks.
    const FilesState before = FilesState::of(window);
    window.mnurecent_Click(0);
    // The list holds one entry, so index 7 points past its end. Both clicks together give a single
    // message and leave the state alone.
    window.mnurecent_Click(7);
    EXPECT_EQ(FilesState::of(window), before);
    ASSERT_EQ(app.dialogs.messages.size(), 1u);
}

TEST_F(RecentFramesetsMenu, ASettingsFolderThatCannotBeWrittenCostsNothing) {
    fs::remove_all(app.settingsFolder.path());
    // An ordinary file now has the folder's name, so the folder can neither be created nor written
    // into.
    writeBytes(app.settingsFolder.path(), "a file where the folder should be");
    saveAs("one");
    // The list in memory is updated although it could not be stored, and the save of the frameset
    // itself still counts as done, without a message.
    EXPECT_EQ(recent(), RecentFramesets{file("one.gly")});
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_FALSE(window.hasUnsavedChanges());
}

}  // namespace
}  // namespace gly::testing
