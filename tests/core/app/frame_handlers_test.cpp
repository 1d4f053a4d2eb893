// The frame list's handlers: add, copy, delete, clear, select, rename, the
// time field, drag reordering, playback and the looping preview.

#include <gtest/gtest.h>

#include "fakes.h"
#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

using Names = std::vector<std::string>;
using Times = std::vector<double>;

// Plays the user's part on the frame list and checks entries, times, selection and the name and
// time fields afterwards. Handlers take indexes from 0, while entry texts count from 1, as in " 1
// :- a". makeFrames leaves no frame current, so a test clicks one where a handler needs it; that
// click also fills the name and time fields, and a click that extends the selection writes the
// shown time into the selected frames. Playback runs without a clock: Play shows the first frame
// and each call of tmrplay_Timer stands for one interval that has passed. Tests with a table of
// cases start a fresh window for each, so no state carries over.
class FrameListHandlers : public ::testing::Test {
  protected:
    // Entries read 1 to count, whatever else happened.
    void expectNumbered() {
        for (int i = 0; i < w.frameCount(); ++i) {
            // Compares the leading space and the digits only: at index 9 that is three characters,
            // " 10". Separator and name are left to other checks.
            EXPECT_EQ(w.state().frames.entries()[i].substr(0, std::to_string(i + 1).size() + 1),
                      " " + std::to_string(i + 1))
                << w.state().frames.entries()[i];
        }
    }
    StartedWindow started;
    // Refers into started, so it has to be declared after it.
    MainWindow& w = started.window;
};

TEST_F(FrameListHandlers, AddOnAnEmptyListMakesAnEmptyFrameOf50) {
    w.cmdAddframe_Click();
    EXPECT_EQ(w.state().frames.entries(), (Names{" 1  :- "}));
    EXPECT_EQ(w.state().frames.current(), 0);
    // The field shows a positive number with a space in front, while the stored time below is the
    // plain 50.
    EXPECT_EQ(w.state().txttime.get(), " 50");
    EXPECT_EQ(started.times(), (Times{50}));
    EXPECT_EQ(w.state().txtNamestring.get(), "");
}

TEST_F(FrameListHandlers, AddInsertsAfterTheCurrentFrame) {
    started.makeFrames({"a", "b", "c"}, {10, 20, 30});
    w.userClicksFrame(1);
    w.cmdAddframe_Click();
    EXPECT_EQ(started.names(), (Names{"a", "b", "", "c"}));
    // The new frame takes the default 50 rather than a neighbour's time, and 30 moves along with
    // "c".
    EXPECT_EQ(started.times(), (Times{10, 20, 50, 30}));
    EXPECT_EQ(w.state().frames.current(), 2);
    expectNumbered();
}

TEST_F(FrameListHandlers, CopyInsertsTheCurrentFrameWithItsTime) {
    started.makeFrames({"a", "b", "c"}, {10, 20, 30});
    w.userClicksFrame(0);
    w.cmdcopy_Click();
    EXPECT_EQ(started.names(), (Names{"a", "a", "b", "c"}));
    EXPECT_EQ(started.times(), (Times{10, 10, 20, 30}));
    EXPECT_EQ(w.state().frames.current(), 1);
    // Only the copy is selected afterwards; the frame it came from is not.
    EXPECT_EQ(w.state().frames.selection(), (std::vector<bool>{false, true, false, false}));
    expectNumbered();
}

TEST_F(FrameListHandlers, CopyWithNoCurrentFrameDoesNothing) {
    started.makeFrames({"a"});
    w.cmdcopy_Click();
    EXPECT_EQ(started.names(), (Names{"a"}));
}

TEST_F(FrameListHandlers, DeleteMakesTheFrameBeforeCurrent) {
    struct Case {
        int count;
        int deleted;
        int current;  // afterwards, -1 for none
        std::string currentName;
    };
    // The frame before the deleted one becomes current: deleting 2 of 5 gives index 1. Deleting
    // the first of 5 also gives index 1, which by then holds f2, since f1 has moved to index 0.
    // With a single frame left the index is held at 0, and with none left it is -1.
    const std::vector<Case> cases = {
        {5, 2, 1, "f1"}, {5, 0, 1, "f2"}, {2, 0, 0, "f1"}, {1, 0, -1, ""}, {5, 4, 3, "f3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.deleted + 1) + " of " + std::to_string(c.count));
        StartedWindow fresh;
        Names names;
        for (int i = 0; i < c.count; ++i) names.push_back("f" + std::to_string(i));
        fresh.makeFrames(names);
        fresh.window.userClicksFrame(c.deleted);
        fresh.window.Command1_Click();
        EXPECT_EQ(fresh.window.frameCount(), c.count - 1);
        EXPECT_EQ(fresh.window.state().frames.current(), c.current);
        // With no frame left there is no name to compare.
        if (c.current >= 0) {
            EXPECT_EQ(fresh.window.state().txtNamestring.get(), c.currentName);
        }
        EXPECT_EQ(fresh.window.state().focus, Control::lstframes);
    }
}

TEST_F(FrameListHandlers, DeleteRemovesOnlyTheCurrentFrameAndCarriesTheTimes) {
    started.makeFrames({"a", "b", "c", "d"}, {10, 20, 30, 40});
    w.userClicksFrame(0);
    // Selects frames 1 to 3 and makes the third current, which shows 30 and writes it over the 10
    // and 20.
    w.userClicksFrame(2, ClickKind::Range);
    // The range took the time select showed for frame 3.
    EXPECT_EQ(started.times(), (Times{30, 30, 30, 40}));
    // Three frames are selected, but only the current one goes; "d" keeps its 40 as it moves up.
    w.Command1_Click();
    EXPECT_EQ(started.names(), (Names{"a", "b", "d"}));
    EXPECT_EQ(started.times(), (Times{30, 30, 40}));
    expectNumbered();
}

TEST_F(FrameListHandlers, TheLastFrameOfTheListCanBeDeletedWhenFull) {
    // Fills the list to its limit, so that the next add and copy must each be refused with a
    // message.
    for (int i = 0; i < kMaxFrames; ++i) w.cmdAddframe_Click();
    EXPECT_EQ(w.frameCount(), kMaxFrames);
    w.cmdAddframe_Click();
    w.cmdcopy_Click();
    EXPECT_EQ(w.frameCount(), kMaxFrames);
    ASSERT_EQ(started.dialogs.messages.size(), 2u);
    EXPECT_EQ(started.dialogs.messages[0].text,
              "The frame list is full: it holds at most 1001 frames.");
    // The last possible index, where a deletion has no later entries or times to move up.
    w.userClicksFrame(kMaxFrames - 1);
    w.Command1_Click();
    EXPECT_EQ(w.frameCount(), kMaxFrames - 1);
    EXPECT_EQ(w.state().frames.entries().back(), " 1000  :- ");
}

TEST_F(FrameListHandlers, ClearEmptiesTheEditorAndKeepsTheTimeSlots) {
    started.makeFrames({"^2abc"}, {20});
    w.userClicksFrame(0);
    // Puts the focus in the editor before clearing.
    w.focusMovedTo(Control::Picture1);
    w.mnuclearlist_Click();
    EXPECT_TRUE(w.state().frames.entries().empty());
    EXPECT_EQ(w.state().frames.current(), -1);
    EXPECT_EQ(w.state().txtNamestring.get(), "");
    EXPECT_EQ(w.state().txttime.get(), "");
    for (const Cell& cell : w.cells()) EXPECT_EQ(cell, (Cell{"", kWhite}));
    EXPECT_EQ(w.state().cursorCell, 0);
    EXPECT_EQ(w.nameStatus(), NameStatus{});
    // The time slots outlive the entries: slot 0 still holds 20 although the list is empty. The
    // length of the times therefore says nothing about the number of frames.
    EXPECT_EQ(timeOf(w.state().frames.times()[0]), 20);
}

TEST_F(FrameListHandlers, TheTimeFieldStoresIntoTheSelectedFramesAndKeepsItsMinimum) {
    started.makeFrames({"a", "b", "c"}, {10, 20, 30});
    w.userClicksFrame(0);
    // The toggle has already given both selected frames the shown 30, so the times are 30, 20, 30
    // before the first edit.
    w.userClicksFrame(2, ClickKind::Toggle);  // frames 1 and 3 selected, 3 current
    w.focusMovedTo(Control::txttime);
    w.userEditsTime("40");
    EXPECT_EQ(started.times(), (Times{40, 20, 40}));
    // A value below the minimum is stored as typed, because it may be the start of a longer
    // number; the minimum is applied only when the focus leaves the field.
    w.userEditsTime("2");
    EXPECT_EQ(started.times(), (Times{2, 20, 2}));
    // Leaving raises the 2 to 3 in the field and in both selected frames, and shows one message.
    w.focusMovedTo(Control::lstframes);
    ASSERT_EQ(started.dialogs.messages.size(), 1u);
    EXPECT_EQ(started.dialogs.messages[0],
              (Message{"This value must remain at least 3 to prevent flood kicking.", ""}));
    EXPECT_EQ(w.state().txttime.get(), "3");
    EXPECT_EQ(started.times(), (Times{3, 20, 3}));
}

// The field takes the numbers a frameset file keeps, and their starts as
// they are typed; any other text leaves the field and the frames as they
// were, with a note why.
TEST_F(FrameListHandlers, TimeFieldTexts) {
    struct Case {
        std::string typed;
        bool taken;
        double stored;
        bool message;
        double afterLeaving;
    };
    // "-" and "1e" are accepted as starts of a number and store 0 and 1, then leaving raises both
    // to 3 with a message. An empty field stores 0 and stays so without a message. "1e309" is
    // written like a number but is too large for a double, so it is refused like "abc".
    const std::vector<Case> cases = {
        {"", true, 0, false, 0},         {"12.5", true, 12.5, false, 12.5},
        {" 7 ", true, 7, false, 7},      {"+2e1", true, 20, false, 20},
        {"-", true, 0, true, 3},         {"1e", true, 1, true, 3},
        {"abc", false, 50, false, 50},   {"3x", false, 50, false, 50},
        {"1 2", false, 50, false, 50},   {"&H1F", false, 50, false, 50},
        {"1d2", false, 50, false, 50},   {"inf", false, 50, false, 50},
        {"1e309", false, 50, false, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        StartedWindow fresh;
        fresh.makeFrames({"a"});
        fresh.window.userClicksFrame(0);
        fresh.window.focusMovedTo(Control::txttime);
        fresh.window.userEditsTime(c.typed);
        // A refused text is replaced by what the field showed before, the 50 with its leading
        // space.
        EXPECT_EQ(fresh.window.state().txttime.get(), c.taken ? c.typed : " 50");
        EXPECT_EQ(fresh.times(), (Times{c.stored}));
        // An accepted edit makes one undo step and a refused one makes none; the setup before it
        // adds none either.
        EXPECT_EQ(fresh.window.history().undoSteps(), c.taken ? 1u : 0u);
        EXPECT_EQ(fresh.window.state().statusNote.empty(), c.taken);
        // Moving the focus away triggers the check of the minimum, so messages are counted only
        // after this.
        fresh.window.focusMovedTo(Control::Picture1);
        EXPECT_EQ(fresh.dialogs.messages.size(), c.message ? 1u : 0u);
        EXPECT_EQ(fresh.times(), (Times{c.afterLeaving}));
    }
}

TEST_F(FrameListHandlers, CtrlClickingGivesTheSelectionTheTimeShown) {
    started.makeFrames({"a", "b", "c"}, {10, 20, 30});
    w.userClicksFrame(0);
    // The clicked frame becomes current first and shows its 20, which then goes to every selected
    // frame; the 10 of the first frame is lost.
    w.userClicksFrame(1, ClickKind::Toggle);
    EXPECT_EQ(started.times(), (Times{20, 20, 30}));
}

TEST_F(FrameListHandlers, EntriesWithoutOrWithSeveralSeparators) {
    // One entry has no separator at all, the other has two.
    w.takeFrames({"abc", " 1  :- a :- b"}, {});
    w.userClicksFrame(0);
    EXPECT_EQ(w.state().txtNamestring.get(), "abc");
    EXPECT_EQ(w.state().frames.entries()[0], " 1  :- abc")
        << "select rewrites an entry without separator";
    w.userClicksFrame(1);
    // With two separators the name is what follows the second one.
    EXPECT_EQ(w.state().txtNamestring.get(), "b");
    // Renumbering rebuilds the entry from its number and that name, so the "a" between the
    // separators disappears.
    w.RenumberFrames();
    EXPECT_EQ(w.state().frames.entries()[1], " 2  :- b");
}

TEST_F(FrameListHandlers, EmptySlotShowsAsEmptyTime) {
    w.takeFrames({" 1  :- a"}, {});
    // Leaves a text in the field, so that the empty field below must come from selecting the
    // frame. No frame has been clicked yet, and the frame's slot stays empty.
    w.userEditsTime(" 50");
    w.userClicksFrame(0);
    EXPECT_EQ(w.state().txttime.get(), "");
}

TEST_F(FrameListHandlers, DragMovesAFrameWithItsTime) {
    struct Case {
        int from;
        int to;
        Names names;
        Times times;
    };
    // The target is the index the frame ends up at, and the frames in between close up: moving 0
    // to 2 turns a, b, c, d into b, c, a, d. The last row is a press and release without movement.
    const std::vector<Case> cases = {
        {0, 2, {"b", "c", "a", "d"}, {20, 30, 10, 40}},
        {3, 0, {"d", "a", "b", "c"}, {40, 10, 20, 30}},
        {1, 2, {"a", "c", "b", "d"}, {10, 30, 20, 40}},
        {1, 1, {"a", "b", "c", "d"}, {10, 20, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        StartedWindow fresh;
        MainWindow& win = fresh.window;
        fresh.makeFrames({"a", "b", "c", "d"}, {10, 20, 30, 40});
        // The press needs a current frame to take hold of, so the click comes first.
        win.userClicksFrame(c.from);
        win.lstframes_MouseDown(kLeftButton);
        const int step = c.to > c.from ? 1 : -1;
        // Crosses the rows one at a time, as a pointer would, up or down. When both indexes are
        // equal the loop does not run.
        for (int i = c.from; i != c.to; i += step) win.userDragsOver(i + step);
        win.lstframes_MouseUp(kLeftButton);
        EXPECT_EQ(fresh.names(), c.names);
        EXPECT_EQ(fresh.times(), c.times);
        EXPECT_EQ(win.state().frames.current(), c.to);
        EXPECT_EQ(win.state().txtNamestring.get(), c.names[c.to]);
        // The cast drops the decimals that to_string would add to a double, giving " 10" rather
        // than " 10.000000".
        EXPECT_EQ(win.state().txttime.get(), " " + std::to_string(static_cast<int>(c.times[c.to])));
        EXPECT_EQ(win.state().dragFrom, -1);
    }
}

TEST_F(FrameListHandlers, OtherButtonsAndEmptyListsStartNoDrag) {
    // The list is empty here, so even the left button has nothing to drag.
    w.lstframes_MouseDown(kLeftButton);
    EXPECT_EQ(w.state().dragFrom, -1);
    started.makeFrames({"a", "b"});
    w.userClicksFrame(0);
    w.lstframes_MouseDown(kRightButton);
    EXPECT_EQ(w.state().dragFrom, -1);
    w.lstframes_MouseDown(kLeftButton);
    w.lstframes_MouseUp(kRightButton);
    EXPECT_EQ(w.state().dragFrom, 0) << "a right release leaves the drag pending";
}

TEST_F(FrameListHandlers, AFrameDeletedWhileTheButtonIsHeldEndsTheDragWithoutAMove) {
    started.makeFrames({"a", "b", "c"}, {10, 20, 30});
    // The last frame is held, so after the deletion its index 2 lies past the end of the two
    // frames left. The release must then move nothing and still end the drag.
    w.userClicksFrame(2);
    w.lstframes_MouseDown(kLeftButton);
    w.Command1_Click();  // Tab to Delete and Space while the button is held
    w.lstframes_MouseUp(kLeftButton);
    EXPECT_EQ(started.names(), (Names{"a", "b"}));
    EXPECT_EQ(started.times(), (Times{10, 20}));
    EXPECT_EQ(w.state().dragFrom, -1);
    expectNumbered();
}

TEST_F(FrameListHandlers, PlaybackShowsEachFrameForItsTime) {
    started.makeFrames({"a", "b", "c"}, {50, 100, 10});
    w.cmdplay_Click();
    // Play itself shows the first frame, so its interval and name are noted before any tick.
    std::vector<int> intervals = {w.state().tmrplay.interval};
    std::vector<std::string> shown = {w.state().txtNamestring.get()};
    EXPECT_EQ(w.state().editorFocused, 0);
    while (w.state().tmrplay.enabled) {
        w.tmrplay_Timer();
        // The tick after the last frame only stops the timer and shows nothing new, so it must not
        // be noted.
        if (w.state().tmrplay.enabled) {
            intervals.push_back(w.state().tmrplay.interval);
            shown.push_back(w.state().txtNamestring.get());
        }
    }
    // The interval is five times the frame's time: 50 gives 250.
    EXPECT_EQ(intervals, (std::vector<int>{250, 500, 50}));
    EXPECT_EQ(shown, (Names{"a", "b", "c"}));
    EXPECT_EQ(w.state().playIndex, -1);
    // Playback leaves the last frame it showed as the current one.
    EXPECT_EQ(w.state().frames.current(), 2);
}

TEST_F(FrameListHandlers, PlaybackTimesAndEnds) {
    struct Case {
        TimeSlot time;
        int interval;
    };
    // Products that end in a half go to the even neighbour: 2.5 gives 12.5 and then 12, while 2.7
    // gives 13.5 and then 14. 20000 would give 100000 and is held at 65535; a missing or negative
    // time gives 0.
    const std::vector<Case> cases = {{2.5, 12},         {2.7, 14},        {13.5 / 5, 14}, {0.0, 0},
                                     {std::nullopt, 0}, {20000.0, 65535}, {-4.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("time " + (c.time ? std::to_string(*c.time) : "none"));
        StartedWindow fresh;
        // takeFrames is used because it accepts a slot without a time, which a list of plain
        // numbers cannot express.
        fresh.window.takeFrames({MakeFrameEntry(1, "a")}, std::vector<TimeSlot>{c.time});
        fresh.window.cmdplay_Click();
        EXPECT_EQ(fresh.window.state().tmrplay.interval, c.interval);
    }
    w.cmdplay_Click();
    EXPECT_EQ(w.state().playIndex, -1) << "an empty list does not play";
    EXPECT_FALSE(w.state().tmrplay.enabled);
}

TEST_F(FrameListHandlers, PlayRestartsAndAShortenedListEndsPlayback) {
    started.makeFrames({"a", "b", "c", "d"}, {10, 20, 30, 40});
    w.cmdplay_Click();
    w.tmrplay_Timer();
    w.tmrplay_Timer();
    // Kept because the interval alone would not show that the timer was started again; the counter
    // has to grow.
    const unsigned restarts = w.state().tmrplay.restarts;
    w.cmdplay_Click();
    EXPECT_EQ(w.state().playIndex, 0);
    EXPECT_EQ(w.state().tmrplay.interval, 50);
    EXPECT_GT(w.state().tmrplay.restarts, restarts);
    w.tmrplay_Timer();
    // The list is emptied while the second frame is showing. The next tick finds no frame to go to
    // and must end playback without a message.
    w.mnuclearlist_Click();
    w.tmrplay_Timer();
    EXPECT_EQ(w.state().playIndex, -1);
    EXPECT_FALSE(w.state().tmrplay.enabled);
    EXPECT_TRUE(started.dialogs.messages.empty());
}

TEST(LoopPreview, PlaysUntilPlayOrEscapeAndBlocksInsertingMeanwhile) {
    StartedWindow app;
    app.makeFrames({"a", "b"});
    MainWindow& w = app.window;
    w.mnuloop_Click();
    w.cmdplay_Click();
    // Two frames from index 0, five ticks: 1, 0, 1, 0, 1.
    for (int tick = 0; tick < 5; ++tick) w.tmrplay_Timer();
    EXPECT_EQ(w.state().playIndex, 1);
    EXPECT_TRUE(w.state().tmrplay.enabled);
    // Adding, copying and applying an effect are tried while the loop runs; the count must stay at
    // 2.
    w.cmdAddframe_Click();
    w.cmdcopy_Click();
    w.fxapply_Click();
    EXPECT_EQ(w.frameCount(), 2);
    // While the loop plays, Play stops it instead of starting over.
    w.cmdplay_Click();
    EXPECT_EQ(w.state().playIndex, -1);
    EXPECT_FALSE(w.state().tmrplay.enabled);
    w.cmdplay_Click();
    w.userPressesEscape();
    EXPECT_FALSE(w.loopPlaying());
    // The second click on the menu entry turns the loop off again.
    w.mnuloop_Click();
    w.cmdplay_Click();
    w.cmdplay_Click();
    EXPECT_EQ(w.state().playIndex, 0) << "without the loop, Play starts again";
    // The first tick shows the second frame and the next one ends playback, since nothing wraps
    // round without the loop.
    w.tmrplay_Timer();
    w.tmrplay_Timer();
    EXPECT_EQ(w.state().playIndex, -1);
}

}  // namespace
}  // namespace gly::testing
