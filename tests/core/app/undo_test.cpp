// Undo and redo of the user's actions, and Delete Selected Frames.

#include <gtest/gtest.h>

#include <functional>

#include "effects/effect_table.h"
#include "fakes.h"

namespace gly::testing {
namespace {

using Names = std::vector<std::string>;

// Each test gets a new window with the frames a, b and c and the times 10, 20 and 30. Making them
// leaves no undo step, so step counts start at 0. The tests call the window's handlers as a user's
// actions would, then compare names, times or whole snapshots before and after undo.
class Undo : public ::testing::Test {
  protected:
    void SetUp() override { app.makeFrames({"a", "b", "c"}, {10, 20, 30}); }
    // Undoes the last step, checking the menu named it.
    void undo(const std::string& menuText) {
        // The text is read before the click, since undoing the step changes what the menu names
        // next.
        EXPECT_EQ(w.undoMenuText(), menuText);
        w.mnuundo_Click();
    }
    StartedWindow app;
    // This refers into `app`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    MainWindow& w = app.window;
};

TEST_F(Undo, EachActionIsOneNamedStepAndUndoRestoresEverythingBeforeIt) {
    struct Case {
        const char* menuText;
        std::function<void(MainWindow&)> act;
    };
    // The menu texts count frames from 1 while userClicksFrame counts from 0: the loop clicks
    // frame 1, so copying and deleting report "frame 2".
    const std::vector<Case> cases = {
        {"Undo Add frame", [](MainWindow& w) { w.cmdAddframe_Click(); }},
        {"Undo Copy frame 2", [](MainWindow& w) { w.cmdcopy_Click(); }},
        {"Undo Delete frame 2", [](MainWindow& w) { w.Command1_Click(); }},
        {"Undo Clear List", [](MainWindow& w) { w.mnuclearlist_Click(); }},
        {"Undo Typing", [](MainWindow& w) { w.Picture1_KeyPress('x'); }},
        {"Undo Typing", [](MainWindow& w) { w.Picture1_KeyPress(kBackspaceKey); }},
        {"Undo Colour", [](MainWindow& w) { w.picolor_Click(1); }},
        {"Undo Typing", [](MainWindow& w) { w.userEditsName("^1red"); }},
        {"Undo Time change", [](MainWindow& w) { w.userEditsTime("77"); }},
        {"Undo Apply Left scroll on",
         [](MainWindow& w) {
             // Choosing the effect must add no step of its own, because the loop expects exactly
             // one step after both calls.
             w.userChoosesEffect(indexOfEffect("Left scroll on"));
             w.fxapply_Click();
         }},
        {"Undo Delete Selected Frames", [](MainWindow& w) { w.mnudeleteselected_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuText);
        // A window of its own for each case keeps the count of steps at 1 and stops one action
        // from affecting the next.
        StartedWindow fresh;
        fresh.makeFrames({"a", "b", "c"}, {10, 20, 30});
        MainWindow& window = fresh.window;
        window.userClicksFrame(1);
        // Selection and focus are set before the first snapshot, so whatever they change is
        // already in `before` and the difference comes from the action alone.
        window.focusMovedTo(Control::Picture1);
        const EditorSnapshot before = window.snapshot();
        c.act(window);
        const EditorSnapshot after = window.snapshot();
        // Without this check an action that did nothing would pass the comparisons below, as
        // undoing nothing also gives back `before`.
        ASSERT_NE(after, before);
        EXPECT_EQ(window.undoMenuText(), c.menuText);
        EXPECT_EQ(window.history().undoSteps(), 1u);
        window.mnuundo_Click();
        EXPECT_EQ(window.snapshot(), before);
        // Only the first four characters are swapped, so "Undo Typing" has to become "Redo
        // Typing".
        EXPECT_EQ(window.redoMenuText(), std::string(c.menuText).replace(0, 4, "Redo"));
        window.mnuredo_Click();
        EXPECT_EQ(window.snapshot(), after);
    }
}

TEST_F(Undo, SelectionAndPlaybackAloneAreNoSteps) {
    w.userClicksFrame(2);
    // A press and a release on the same row, with no drag between them, must not count as a move.
    w.userPressesList(0, kLeftButton, false, false);
    w.lstframes_MouseUp(kLeftButton);
    w.userMovesInList(1, false, false);
    // The loop below plays the part of the timer and ends only when playback switches tmrplay off
    // by itself.
    w.cmdplay_Click();
    while (w.state().tmrplay.enabled) w.tmrplay_Timer();
    w.Label6_Click(3);
    EXPECT_EQ(w.history().undoSteps(), 0u);
    EXPECT_EQ(w.undoMenuText(), "Undo");
}

TEST_F(Undo, ARangeClickThatSpreadsATimeIsAStep) {
    w.userClicksFrame(0);
    // The range takes in frames 0 to 2, and the time of the frame clicked last, 30, goes to all
    // three. That changes data, so unlike a plain selection it has to be undoable.
    w.userClicksFrame(2, ClickKind::Range);
    EXPECT_EQ(app.times(), (std::vector<double>{30, 30, 30}));
    w.mnuundo_Click();
    EXPECT_EQ(app.times(), (std::vector<double>{10, 20, 30}));
}

TEST_F(Undo, TypingIntoAFieldUntilItLosesTheFocusIsOneStep) {
    w.userClicksFrame(0);
    w.focusMovedTo(Control::txttime);
    // Each call hands over the whole text of the field, so this is typing 1, then 2, then deleting
    // the 2. The correction to 3 on leaving the field belongs to the same step: the time and the
    // name together make two steps, and undoing the time goes back to 10, not to 1.
    for (const char* text : {"1", "12", "1"}) w.userEditsTime(text);
    w.focusMovedTo(Control::lstframes);  // corrects 1 to 3
    EXPECT_EQ(app.times()[0], 3);
    w.focusMovedTo(Control::txtNamestring);
    for (const char* text : {"x", "xy"}) w.userEditsName(text);
    EXPECT_EQ(w.history().undoSteps(), 2u);
    w.mnuundo_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b", "c"}));
    w.mnuundo_Click();
    EXPECT_EQ(app.times()[0], 10);
    EXPECT_EQ(w.state().txttime.get(), " 10");
}

// As in a text editor: typing on into one frame's cells is one step, and
// any other action ends it.
TEST_F(Undo, TypingIntoTheCellsIsOneStepUntilAnotherAction) {
    const auto typeInto = [](MainWindow& window, const std::string& keys) {
        // The cast keeps a character above 127 from reaching the handler as a negative number
        // where char is signed.
        for (const char key : keys) window.Picture1_KeyPress(static_cast<unsigned char>(key));
    };
    // The first entry is the control case: with nothing in between, all the typing stays one step.
    // Each of the others has to end the step without adding one itself.
    const std::vector<std::pair<std::string, std::function<void(MainWindow&)>>> others = {
        {"nothing", [](MainWindow&) {}},
        {"a cursor key", [](MainWindow& w) { w.Picture1_KeyDown(EditorKey::Left); }},
        {"a cell click", [](MainWindow& w) { w.Label6_Click(2); }},
        {"a click on the frame", [](MainWindow& w) { w.userClicksFrame(0); }},
        {"another frame", [](MainWindow& w) { w.userClicksFrame(1); }},
        {"the focus going and coming back",
         [](MainWindow& w) {
             w.focusMovedTo(Control::lstframes);
             w.focusMovedTo(Control::Picture1);
         }},
    };
    for (const auto& [other, act] : others) {
        SCOPED_TRACE(other);
        StartedWindow fresh;
        fresh.makeFrames({"", ""});
        MainWindow& window = fresh.window;
        window.userClicksFrame(0);
        window.Label6_Click(0);
        typeInto(window, "ab");
        // Backspace is sent in the middle of the letters to show that it continues the step
        // instead of ending it.
        typeInto(window, std::string(1, static_cast<char>(kBackspaceKey)) + "bc");
        const Names typed = fresh.names();
        act(window);
        const Names between = fresh.names();
        typeInto(window, "de");
        window.mnuundo_Click();
        // With an action in between, the first undo takes back only "de"; without one it takes
        // back everything typed.
        EXPECT_EQ(fresh.names(), (other == "nothing" ? Names{"", ""} : between));
        if (other != "nothing") {
            EXPECT_EQ(between[0], typed[0]);
            // The second undo empties the first frame. That no step is left afterwards proves
            // there were just two, both of them typing.
            window.mnuundo_Click();
            EXPECT_EQ(fresh.names(), (Names{"", ""}));
        }
        EXPECT_FALSE(window.history().canUndo());
    }
}

TEST_F(Undo, ADragIsOneStepThatPutsTheFrameBackWhereItWas) {
    w.userPressesList(0, kLeftButton, false, false);
    // The drag passes over row 1 on its way to row 2, yet one undo has to take back the whole way.
    // The step is named after the place where the frame started, counted from 1.
    w.userDragsOver(1);
    w.userDragsOver(2);
    w.lstframes_MouseUp(kLeftButton);
    EXPECT_EQ(app.names(), (Names{"b", "c", "a"}));
    undo("Undo Move frame 1");
    EXPECT_EQ(app.names(), (Names{"a", "b", "c"}));
    EXPECT_EQ(w.state().frames.current(), 0);
    EXPECT_FALSE(w.history().canUndo());
}

TEST_F(Undo, AClickThatRenumbersTheEntriesIsAFrameClickStep) {
    // A loaded frameset keeps the numbers it was saved with until the list
    // renumbers, which the release of a click does.
    const std::vector<TimeSlot> times{50, 50};
    w.takeFrames({" 7  :- a", " 9  :- b"}, times);
    w.userPressesList(1, kLeftButton, false, false);
    w.lstframes_MouseUp(kLeftButton);
    EXPECT_EQ(w.state().frames.entry(0), " 1  :- a");
    undo("Undo Frame click");
    EXPECT_EQ(w.state().frames.entry(0), " 7  :- a");
}

TEST_F(Undo, ANewStepDropsWhatCouldBeRedone) {
    w.userClicksFrame(0);
    w.cmdAddframe_Click();
    w.mnuundo_Click();
    // Redo is checked as available first, so that its absence after the copy can only be the new
    // step's doing.
    EXPECT_TRUE(w.history().canRedo());
    w.cmdcopy_Click();
    EXPECT_FALSE(w.history().canRedo());
    EXPECT_EQ(w.redoMenuText(), "Redo");
}

TEST_F(Undo, RestoringRunsNoChangeHandler) {
    // An entry without ":- " would be renumbered by any name change.
    app.window.takeFrames({"raw"}, std::vector<TimeSlot>{7.0});
    w.userClicksFrame(0);
    w.focusMovedTo(Control::Picture1);
    // Taken after the click and the change of focus, so that anything they alter is not held
    // against the undo.
    const EditorSnapshot before = w.snapshot();
    w.Picture1_KeyPress('q');
    w.mnuundo_Click();
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(Undo, KeepsTheLast500Steps) {
    w.userClicksFrame(0);
    w.focusMovedTo(Control::Picture1);
    // Each key typed anew from the first cell: a step of its own.
    for (int i = 0; i < 501; ++i) {
        // Home ends the typing step, and the alternating letters make each key press change the
        // cell. The presses i = 0 to 500 make 501 steps, one more than is kept, so the step of i =
        // 0 is dropped. Undoing the rest therefore stops at the "y" it typed, not at the original
        // "a".
        w.Picture1_KeyDown(EditorKey::Home);
        w.Picture1_KeyPress(i % 2 ? 'x' : 'y');
    }
    EXPECT_EQ(w.history().undoSteps(), EditHistory::kMaxSteps);
    // Spread over 500 steps, this limit allows fewer than 4000 bytes a step on average.
    EXPECT_LT(w.history().bytes(), 2'000'000u);
    while (w.history().canUndo()) w.mnuundo_Click();
    EXPECT_EQ(w.state().txtNamestring.get(), "y") << "the first key press is no longer undone";
}

TEST_F(Undo, DeleteSelectedRemovesEverySelectedFrame) {
    app.makeFrames({"a", "b", "c", "d", "e"}, {1, 2, 3, 4, 5});
    w.focusMovedTo(Control::txttime);
    w.userClicksFrame(1);
    w.userClicksFrame(3, ClickKind::Toggle);
    w.userClicksFrame(4, ClickKind::Toggle);  // each click stores its time in the selected
    // Frame 1 starts at 2. Clicking frame 3 gives frames 1 and 3 the time 4, then clicking frame 4
    // gives frames 1, 3 and 4 the time 5. Frames 0 and 2 are not selected and keep 1 and 3.
    EXPECT_EQ(app.times(), (std::vector<double>{1, 5, 3, 5, 5}));
    w.mnudeleteselected_Click();
    EXPECT_EQ(app.names(), (Names{"a", "c"}));
    EXPECT_EQ(app.times(), (std::vector<double>{1, 3}));
    // The third frame is now the second, so its entry must be renumbered as well as moved up.
    EXPECT_EQ(w.state().frames.entries()[1], " 2  :- c");
    EXPECT_EQ(w.state().frames.current(), 1);
    EXPECT_EQ(w.state().focus, Control::lstframes);
    w.mnuundo_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b", "c", "d", "e"}));
    // Undo goes back to the times just before the deletion, with the fives the clicks had spread,
    // and not to the times first made.
    EXPECT_EQ(app.times(), (std::vector<double>{1, 5, 3, 5, 5}));
}

TEST_F(Undo, DeleteSelectedWithNothingSelectedDoesNothing) {
    w.mnudeleteselected_Click();
    EXPECT_EQ(app.names(), (Names{"a", "b", "c"}));
    EXPECT_FALSE(w.history().canUndo());
}

}  // namespace
}  // namespace gly::testing
