// While the preview loops, nothing changes the frame list: every control and
// menu entry that would is greyed (both views grey what enabled() says), its
// handler refuses, and a greyed control takes no keyboard focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "files_fixture.h"

namespace gly::testing {
namespace {

using Names = std::vector<std::string>;

// A window whose list was saved, edited twice and undone once (so that undo,
// redo and a recent frameset are all on offer), its preview looping.
class LoopingPreview : public ::testing::Test {
  protected:
    void SetUp() override {
        app.makeFrames({"a", "b", "c"}, {10, 20, 30});
        w.mnufilesave_Click();
        w.userEditsFileName("kept");
        w.cmdopen_Click();
        w.userClicksFrame(1);
        w.cmdAddframe_Click();
        w.cmdAddframe_Click();
        w.mnuundo_Click();
        // The import case needs a file waiting to be chosen. If its handler ran on instead of
        // refusing, it would have something to read.
        app.dialogs.filesChosen = {testDataScript()};
        w.mnuloop_Click();
        w.cmdplay_Click();
        // One timer tick puts the tests in the middle of the loop rather than at its start.
        w.tmrplay_Timer();
    }
    static std::filesystem::path testDataScript() { return testData("script_three_frames.cfg"); }

    // What the user edits and the files and boxes around it.
    struct Seen {
        std::vector<std::string> entries;
        std::vector<double> times;
        Cells cells;
        std::string name, time, caption;
        int windowWidth;
        // The counts show what the list itself would not: a handler that asked a question, took
        // the chosen file or used up a history step before it refused.
        size_t undoSteps, redoSteps, questions, filesChosen;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const {
        // The values are matched to the fields of Seen by position, so the two orders must stay
        // the same. Several neighbours share a type, and swapping those would still compile.
        return {w.state().frames.entries(),
                app.times(),
                w.cells(),
                w.state().txtNamestring.get(),
                w.state().txttime.get(),
                w.windowCaption(),
                w.state().windowWidth,
                w.history().undoSteps(),
                w.history().redoSteps(),
                app.dialogs.questions.size(),
                app.dialogs.filesChosen.size()};
    }

    // The window must be declared before the reference below, which binds to a member of it.
    StartedWindow app;
    MainWindow& w = app.window;
};

TEST_F(LoopingPreview, GreysEveryControlThatChangesTheListAndItsHandlerRefuses) {
    // Each pair holds the name asked of enabled() and one action that must do nothing. Picture1
    // appears twice, since both a typed key and a click on a cell reach it.
    const std::vector<std::pair<std::string, std::function<void(MainWindow&)>>> cases = {
        {"cmdAddframe", [](MainWindow& w) { w.cmdAddframe_Click(); }},
        {"cmdcopy", [](MainWindow& w) { w.cmdcopy_Click(); }},
        {"Command1", [](MainWindow& w) { w.Command1_Click(); }},
        {"fxapply", [](MainWindow& w) { w.fxapply_Click(); }},
        {"mnudeleteselected", [](MainWindow& w) { w.mnudeleteselected_Click(); }},
        {"mnuclearlist", [](MainWindow& w) { w.mnuclearlist_Click(); }},
        {"mnufilenew", [](MainWindow& w) { w.mnufilenew_Click(); }},
        {"mnufileload", [](MainWindow& w) { w.mnufileload_Click(); }},
        {"mnurecent", [](MainWindow& w) { w.mnurecent_Click(0); }},
        {"mnuimportscript", [](MainWindow& w) { w.mnuimportscript_Click(); }},
        {"mnuundo", [](MainWindow& w) { w.mnuundo_Click(); }},
        {"mnuredo", [](MainWindow& w) { w.mnuredo_Click(); }},
        {"txtNamestring", [](MainWindow& w) { w.userEditsName("zz"); }},
        {"txttime", [](MainWindow& w) { w.userEditsTime("99"); }},
        {"Picture1", [](MainWindow& w) { w.Picture1_KeyPress('q'); }},
        {"Picture1", [](MainWindow& w) { w.Label6_Click(4); }},
        {"picolor_2", [](MainWindow& w) { w.picolor_Click(2); }},
    };
    // Every control the views grey is among them, and nothing else is greyed.
    for (const std::string_view name : MainWindow::greyableControls()) {
        // The list of greyable names has no box numbers, so a case's name is cut at its
        // underscore: picolor_2 matches picolor. A name without one is compared whole. cmdopen is
        // left out because its state depends on what the file panel is open for, which a later
        // test covers.
        SCOPED_TRACE(name);
        if (name != "cmdopen") {
            EXPECT_TRUE(std::ranges::any_of(cases, [name](const auto& c) {
                return c.first.substr(0, c.first.find('_')) == name;
            }));
        }
    }
    for (const char* kept : {"cmdplay", "mnufilesave", "mnufileexport", "lstframes", "Combo1"}) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(w.enabled(kept));
    }

    for (const auto& [control, act] : cases) {
        SCOPED_TRACE(control);
        EXPECT_FALSE(w.enabled(control));
        // Taken afresh for each case, so a handler that does change something fails under its own
        // name and not under those after it.
        const Seen before = seen();
        act(w);
        EXPECT_EQ(seen(), before);
        EXPECT_TRUE(w.loopPlaying());
    }
    // This press stops the loop. That all the cases are then enabled shows that the loop alone
    // greyed them, and that the fixture really offers undo, redo and a recent frameset.
    w.cmdplay_Click();
    for (const auto& [control, act] : cases) {
        SCOPED_TRACE(control);
        EXPECT_TRUE(w.enabled(control));
    }
}

TEST_F(LoopingPreview, ADragMovesNothing) {
    const Seen before = seen();
    // A whole drag of the first frame onto the third. Only entries and times are compared, so what
    // a press does to the fields or cells is outside this test.
    w.userPressesList(0, kLeftButton, false, false);
    w.userDragsOver(2);
    w.lstframes_MouseUp(kLeftButton);
    EXPECT_EQ(seen().entries, before.entries);
    EXPECT_EQ(seen().times, before.times);
}

TEST_F(LoopingPreview, TheFilePanelLoadsNothingButSavesWhatNothingWaitsToReplace) {
    // Load is refused during the loop, so the loop is stopped to open the panel and started again
    // with the panel still open for loading.
    w.cmdplay_Click();
    w.mnufileload_Click();
    // The fixture saved this file, so a missing file cannot be why the load does nothing.
    w.userEditsFileName("kept.gly");
    w.cmdplay_Click();
    EXPECT_FALSE(w.enabled("cmdopen"));
    const Seen before = seen();
    w.cmdopen_Click();
    EXPECT_EQ(seen(), before);

    // The same button now saves, which leaves the list alone, so it is enabled again while the
    // loop runs. The name typed is new, and the caption shows that the extension was added to it.
    w.mnufilesave_Click();
    w.userEditsFileName("other");
    EXPECT_TRUE(w.enabled("cmdopen"));
    w.cmdopen_Click();
    EXPECT_EQ(w.windowCaption(), kTitlePrefix + "other.gly");
}

TEST_F(LoopingPreview, AGreyedControlTakesNoFocusAndTheFocusLeavesOneThatGreys) {
    const Control before = w.state().focus;
    w.focusMovedTo(Control::txtNamestring);
    w.focusMovedTo(Control::Picture1);
    EXPECT_EQ(w.state().focus, before);
    EXPECT_EQ(w.state().editorFocused, 0);
    w.focusMovedTo(Control::lstframes);
    EXPECT_EQ(w.state().focus, Control::lstframes);

    // The loop switched on while a plain preview plays, the time field focused.
    w.cmdplay_Click();
    // This turns looping off, so the next press of Play starts a plain preview, during which the
    // time field can take the focus.
    w.mnuloop_Click();
    w.cmdplay_Click();
    w.focusMovedTo(Control::txttime);
    // Looping comes back on in mid-preview and greys the focused field. The focus goes to Play,
    // which stays enabled.
    w.mnuloop_Click();
    EXPECT_EQ(w.state().focus, Control::cmdplay);
}

}  // namespace
}  // namespace gly::testing
