// Unsaved work: the caption's mark, the question before Clear List, New,
// Load Frameset, Import Script and quitting, saving straight to the
// frameset's file, the question before saving over another file, and undo
// bringing back the file a step left.

#include <gtest/gtest.h>

#include "files/script_export.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Each test starts with two frames that were never saved, so the window is untitled and has
// unsaved changes. Answers to questions are queued in the fake dialogs before the action that
// asks, and the dialogs record each question and message for checking. Files are written to the
// window's own folder. Both references point into `app`, which therefore has to be declared before
// them.
class UnsavedWork : public ::testing::Test {
  protected:
    void SetUp() override { app.makeFrames({"a", "b"}, {10, 20}); }
    // Saves through the file panel under `name`.
    void saveAs(const std::string& name) {
        w.mnufilesave_Click();
        panelSave(name);
    }
    // Kept apart from saveAs for the tests in which another command, such as Clear List or Exit,
    // has already opened the panel.
    void panelSave(const std::string& name) {
        w.userEditsFileName(name);
        w.cmdopen_Click();
    }
    fs::path file(const std::string& name) const { return app.folder.path() / name; }

    StartedWindow app;
    MainWindow& w = app.window;
    FakeDialogs& dialogs = app.dialogs;
};

TEST_F(UnsavedWork, TheCaptionIsMarkedUntilSavedOrLoaded) {
    StartedWindow fresh;
    EXPECT_FALSE(fresh.window.hasUnsavedChanges());
    EXPECT_EQ(fresh.window.windowCaption(), kTitlePrefix + "Untitled");
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "Untitled *");
    // The name is given without an extension and the file becomes one.gly; the load below types
    // the extension itself and reaches the same file.
    saveAs("one");
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "one.gly");
    w.userClicksFrame(0);
    w.userEditsTime("70");
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "one.gly *");
    w.mnuundo_Click();
    EXPECT_FALSE(w.hasUnsavedChanges()) << "undone back to what was saved";
    // The added frame is not saved, which is what makes the load ask. No answer is queued, so the
    // load relies on the fake's default letting it go on.
    w.cmdAddframe_Click();
    w.mnufileload_Click();
    w.userEditsFileName("one.gly");
    w.cmdopen_Click();
    EXPECT_FALSE(w.hasUnsavedChanges());
    // The single entry also shows that the first save, to a name not yet taken, asked nothing.
    EXPECT_EQ(dialogs.questions, (Names{"Save changes to one.gly?"}));
}

TEST_F(UnsavedWork, ClearListAsksFirst) {
    // The answers are used up in order: the first Clear List is cancelled and leaves the frames,
    // the second discards them.
    dialogs.saveChoices = {SaveChoice::Cancel, SaveChoice::Discard};
    w.mnuclearlist_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    w.mnuclearlist_Click();
    EXPECT_EQ(app.names(), Names{});
    EXPECT_EQ(dialogs.questions, (Names{"Save changes to Untitled?", "Save changes to Untitled?"}));
    w.mnuclearlist_Click();
    EXPECT_EQ(dialogs.questions.size(), 2u) << "nothing left to lose";
}

TEST_F(UnsavedWork, SavingAnUntitledListGoesThroughThePanelAndThenClears) {
    dialogs.saveChoices = {SaveChoice::Save};
    // There is no file to save to yet, so the clearing has to wait: the frames stay and the panel
    // opens for saving. Pressing its button then saves and carries on with the clearing.
    w.mnuclearlist_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    EXPECT_EQ(w.state().windowWidth, kWideWidth);
    EXPECT_EQ(w.state().filePanel.cmdopenCaption, "Save");
    panelSave("kept");
    EXPECT_EQ(app.names(), Names{});
    // Finding the second frame in the file proves that the save ran before the list was emptied.
    EXPECT_NE(fileBytes(file("kept.gly")).find(":- b"), std::string::npos);
    EXPECT_EQ(w.undoMenuText(), "Undo Clear List");
    w.mnuundo_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "kept.gly") << "the saved work, unchanged";
}

// A cleared list is a new, untitled frameset: no later save or export can
// put an empty list over the file or the script it came from.
TEST_F(UnsavedWork, ClearListAndNewStartAnUntitledFramesetAndUndoBringsTheFileBack) {
    // Both commands are held as pointers to member functions, so one body checks that they behave
    // alike apart from the step's name.
    const std::pair<std::string, void (MainWindow::*)()> clears[] = {
        {"Clear List", &MainWindow::mnuclearlist_Click}, {"New", &MainWindow::mnufilenew_Click}};
    for (const auto& [step, clear] : clears) {
        SCOPED_TRACE(step);
        StartedWindow fresh;
        MainWindow& window = fresh.window;
        fresh.makeFrames({"^1a", "b"}, {10, 20});
        // The frameset is saved and exported first, so that both files exist and their bytes can
        // be compared after the list is cleared.
        window.mnufilesave_Click();
        window.userEditsFileName("kept");
        window.cmdopen_Click();
        window.mnufileexport_Click();
        const fs::path kept = fresh.folder.path() / "kept.gly";
        const fs::path script = fresh.folder.path() / scriptPath(window.state().gameDir);
        const std::string keptBytes = fileBytes(kept), scriptBytes = fileBytes(script);
        window.userClicksFrame(0);
        window.focusMovedTo(Control::Picture1);
        // Emptied so that the count further down covers only what happens from the clearing on,
        // not messages from the export above.
        fresh.dialogs.messages.clear();

        (window.*clear)();
        EXPECT_TRUE(fresh.dialogs.questions.empty()) << "nothing unsaved to ask about";
        EXPECT_EQ(window.frameCount(), 0);
        EXPECT_EQ(window.windowCaption(), kTitlePrefix + "Untitled");
        EXPECT_TRUE(window.framesetFile().empty());
        EXPECT_EQ(window.state().txtNamestring.get(), "");
        EXPECT_EQ(window.state().txttime.get(), "");
        // A frame was selected and the editor had the focus, so the cells must be reset too, or
        // they would go on showing a frame that is gone.
        for (const Cell& cell : window.cells()) EXPECT_EQ(cell, (Cell{"", kWhite}));
        EXPECT_EQ(window.nameStatus(), NameStatus{});

        // The window no longer has a file, so Save must open the panel instead of writing an empty
        // list to kept.gly.
        window.mnufilesavedirect_Click();
        EXPECT_EQ(window.state().windowWidth, kWideWidth) << "Save asks for a file";
        window.cmdcancel_Click();
        // Exporting an empty list gives one message and leaves the earlier script as it was. The
        // count of 1 also shows that neither the clearing nor Save reported anything.
        window.mnufileexport_Click();
        EXPECT_EQ(fresh.dialogs.messages.size(), 1u);
        EXPECT_EQ(fileBytes(kept), keptBytes);
        EXPECT_EQ(fileBytes(script), scriptBytes);

        EXPECT_EQ(window.undoMenuText(), "Undo " + step);
        window.mnuundo_Click();
        EXPECT_EQ(fresh.names(), (Names{"^1a", "b"}));
        EXPECT_EQ(window.windowCaption(), kTitlePrefix + "kept.gly");
        EXPECT_EQ(window.framesetFile(), kept);
        // Redo has to take the file away again and undo bring it back once more: the file belongs
        // to the step, in both directions.
        window.mnuredo_Click();
        EXPECT_EQ(window.windowCaption(), kTitlePrefix + "Untitled");
        window.mnuundo_Click();
        // Adding a frame leaves the file alone, so only the mark appears in the caption, and
        // undoing it removes the mark.
        window.cmdAddframe_Click();
        EXPECT_EQ(window.windowCaption(), kTitlePrefix + "kept.gly *")
            << "a step that left the file alone keeps it";
        window.mnuundo_Click();
        EXPECT_EQ(window.windowCaption(), kTitlePrefix + "kept.gly");
    }
}

TEST_F(UnsavedWork, NewAsksFirst) {
    dialogs.saveChoices = {SaveChoice::Cancel};
    w.mnufilenew_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    EXPECT_EQ(dialogs.questions, (Names{"Save changes to Untitled?"}));
    dialogs.saveChoices = {SaveChoice::Save};
    // The command waits for the panel's save. The menu text then shows that New was carried out,
    // not Clear List, which empties the list just the same.
    w.mnufilenew_Click();
    panelSave("kept");
    EXPECT_EQ(app.names(), Names{});
    EXPECT_EQ(w.undoMenuText(), "Undo New");
}

TEST_F(UnsavedWork, ImportAsksFirstAndUndoAndRedoBringBackTheFramesetsFile) {
    saveAs("one");
    w.userClicksFrame(0);
    w.userEditsName("changed");
    // The script is queued before the cancelled attempt too. The question comes before the file
    // dialog, so Cancel leaves it unused for the second attempt.
    dialogs.filesChosen = {testData("script_three_frames.cfg")};
    dialogs.saveChoices = {SaveChoice::Cancel};
    w.mnuimportscript_Click();
    EXPECT_EQ(dialogs.questions, (Names{"Save changes to one.gly?"}));
    EXPECT_TRUE(dialogs.fileFolders.empty()) << "no script was asked for";
    EXPECT_EQ(app.names(), (Names{"changed", "b"}));

    dialogs.saveChoices = {SaveChoice::Discard};
    w.mnuimportscript_Click();
    const Names imported{"^1abc", "^2y", "a;b"};
    EXPECT_EQ(app.names(), imported);
    // No frameset file holds the imported frames, so the window becomes untitled and is marked at
    // once.
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "Untitled *");
    w.mnuundo_Click();
    EXPECT_EQ(app.names(), (Names{"changed", "b"}));
    // The edit was discarded, never saved, so undo brings back the file's name together with its
    // mark.
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "one.gly *");
    w.mnuredo_Click();
    EXPECT_EQ(app.names(), imported);
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "Untitled *");
}

TEST_F(UnsavedWork, ImportOfUntitledWorkSavesItThroughThePanelFirst) {
    dialogs.saveChoices = {SaveChoice::Save};
    dialogs.filesChosen = {testData("script_three_frames.cfg")};
    w.mnuimportscript_Click();
    EXPECT_EQ(w.state().filePanel.cmdopenCaption, "Save");
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    // Saving through the panel sets off the waiting import, with no second click on the menu.
    panelSave("first");
    EXPECT_EQ(app.names(), (Names{"^1abc", "^2y", "a;b"}));
    EXPECT_EQ(w.undoMenuText(), "Undo Import Script");
    w.mnuundo_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b"}));
    // Undoing the import goes back to the frames as just saved, so the caption names the new file
    // and has no mark.
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "first.gly");
}

TEST_F(UnsavedWork, CancellingThePanelForgetsWhatWasToFollow) {
    dialogs.saveChoices = {SaveChoice::Save};
    // Answering Save opens the panel with quitting set to follow. Cancelling has to drop that, or
    // the next ordinary save would end the program.
    w.mnuexit_Click();
    w.cmdcancel_Click();
    w.mnufilesave_Click();
    panelSave("later");
    EXPECT_FALSE(w.state().programEnded);
}

TEST_F(UnsavedWork, LoadSavesStraightToTheFramesetsFileThenOpensThePanel) {
    saveAs("one");
    w.userClicksFrame(0);
    w.userEditsName("changed");
    dialogs.saveChoices = {SaveChoice::Save};
    // The frameset has a file, so its changes are written without the panel. The panel that opens
    // afterwards is the one for loading; the caption of its button tells the two apart, as both
    // widen the window.
    w.mnufileload_Click();
    EXPECT_NE(fileBytes(file("one.gly")).find("changed"), std::string::npos);
    EXPECT_EQ(w.state().filePanel.cmdopenCaption, "Open");
    EXPECT_EQ(w.state().windowWidth, kWideWidth);
}

TEST_F(UnsavedWork, QuittingAsksOnlyWhenSomethingWouldBeLost) {
    dialogs.saveChoices = {SaveChoice::Cancel};
    w.mnuexit_Click();
    EXPECT_FALSE(w.state().programEnded);
    dialogs.saveChoices = {SaveChoice::Save};
    // The program must go on running until the panel has saved; ending at the answer would lose
    // the work.
    w.mnuexit_Click();  // through the panel first
    EXPECT_FALSE(w.state().programEnded);
    panelSave("last");
    EXPECT_TRUE(w.state().programEnded);
    // A window without frames has nothing to lose and quits without a question.
    StartedWindow fresh;
    fresh.window.mnuexit_Click();
    EXPECT_TRUE(fresh.window.state().programEnded);
    EXPECT_TRUE(fresh.dialogs.questions.empty());
}

TEST_F(UnsavedWork, SaveGoesStraightToTheFramesetsFileOnceItHasOne) {
    w.mnufilesavedirect_Click();
    EXPECT_EQ(w.state().windowWidth, kWideWidth) << "no file yet: the panel";
    panelSave("one");
    w.userClicksFrame(1);
    w.userEditsName("new");
    w.mnufilesavedirect_Click();
    // The narrow window shows that the second save did not open the panel.
    EXPECT_EQ(w.state().windowWidth, kNarrowWidth);
    EXPECT_NE(fileBytes(file("one.gly")).find("new"), std::string::npos);
    EXPECT_FALSE(w.hasUnsavedChanges());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UnsavedWork, SavingOverAnotherFileAsksFirst) {
    // These bytes need not be a frameset; they only show whether the file was overwritten.
    writeBytes(file("other.gly"), "old");
    dialogs.replaceAnswers = {false};
    saveAs("other");
    EXPECT_EQ(dialogs.questions, (Names{"other.gly already exists. Replace it?"}));
    EXPECT_EQ(fileBytes(file("other.gly")), "old");
    EXPECT_EQ(w.state().windowWidth, kWideWidth) << "the panel stays open";
    EXPECT_TRUE(w.hasUnsavedChanges());
    // The panel is still open with the same name, so pressing the button asks again. The one
    // queued refusal is used up, and this time the file is replaced.
    w.cmdopen_Click();
    EXPECT_NE(fileBytes(file("other.gly")), "old");
    // By now other.gly is the frameset's own file, so the count stays at the two questions asked
    // before.
    saveAs("other");
    EXPECT_EQ(dialogs.questions.size(), 2u) << "the frameset's own file is saved without asking";
}

TEST_F(UnsavedWork, AFailedSaveKeepsTheChangesUnsaved) {
    // A folder that already has the file's name makes the write fail.
    fs::create_directories(file("folder.gly"));
    saveAs("folder");
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(w.hasUnsavedChanges());
    // The failed name must not be taken over as the frameset's file, or the window would claim a
    // file that was never written.
    EXPECT_TRUE(w.framesetFile().empty());
}

TEST_F(UnsavedWork, AFramesetGivenAtStartIsLoaded) {
    // The fixture's window writes the file and a second window opens it by its full path. The
    // folder belongs to `app`, which lives until the test ends.
    saveAs("given");
    StartedWindow started;
    started.window.openGivenFrameset(file("given.gly").string());
    EXPECT_EQ(started.names(), (Names{"a", "b"}));
    EXPECT_EQ(started.window.windowCaption(), kTitlePrefix + "given.gly");
    EXPECT_EQ(started.window.framesetFile(), file("given.gly"));
    StartedWindow missing;
    // A file that does not exist gives one message and leaves the window empty.
    missing.window.openGivenFrameset(file("none.gly").string());
    EXPECT_EQ(missing.dialogs.messages.size(), 1u);
    EXPECT_EQ(missing.window.frameCount(), 0);
}

TEST_F(UnsavedWork, HelpShowsTheQuickGuideAndAbout) {
    w.mnuguide_Click();
    w.mnuabout_Click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, "Quick Guide");
    EXPECT_NE(dialogs.messages[0].text.find("Ctrl+Z"), std::string::npos);
    EXPECT_EQ(dialogs.messages[1].title, "About Glyphane");
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins and lets the rest vary.
    EXPECT_EQ(dialogs.messages[1].text.rfind("Glyphane v0.23b", 0), 0u);
    EXPECT_TRUE(
        dialogs.messages[1].text.ends_with("\r\rReleased under the MIT licence; see LICENSE."))
        << "the licence, named as the packages ship it";
}

}  // namespace
}  // namespace gly::testing
