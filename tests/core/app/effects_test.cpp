// EffectIndex selection and Apply: the refusals, the FX value, and where and with
// which time every effect puts its block.

#include "effects_fixture.h"

namespace gly::testing {
namespace {

using EffectSelection = EffectsTest;

// The list order checked here is also the index order: later tests loop from kRightScrollOn to
// kDisintegrate and rely on these being the first and last of the eight entries.
TEST_F(EffectSelection, StartUpShowsTheFirstEffectAndSpeedFive) {
    EXPECT_EQ(window.state().effectEntries,
              (Texts{"Right scroll on", "Right scroll off", "Left scroll on", "Left scroll off",
                     "Left colour loop", "Right colour loop", "Reintegrate", "Disintegrate"}));
    EXPECT_EQ(window.state().effectEntries[window.state().effectIndex], "Right scroll on");
    EXPECT_EQ(window.state().fxvalue, "5");
    EXPECT_EQ(window.state().fxlabel, "Speed");
}

// The check runs when the focus moves from the value box to the Apply button, not while typing. A
// value below 3 gives the message and becomes "3"; 2.9 is not rounded up, and "abc" is refused
// like a low number. An empty box is left empty without a message, and "3abc" passes with its text
// unchanged.
TEST_F(EffectSelection, LeavingTheValueBoxBelowThreeSetsThree) {
    const std::string minimum = "This value must remain at least 3 to prevent flood kicking.";
    struct Case {
        std::string typed;
        std::vector<Message> messages;
        std::string left;
    };
    const std::vector<Case> cases = {
        {"2", {{minimum, ""}}, "3"},
        {"abc", {{minimum, ""}}, "3"},
        {"-5", {{minimum, ""}}, "3"},
        {"2.9", {{minimum, ""}}, "3"},
        {"", {}, ""},
        {"3", {}, "3"},
        {"3abc", {}, "3abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        // One window serves all the cases, so messages from the previous case must go before this
        // one's are compared.
        started.dialogs.messages.clear();
        window.focusMovedTo(Control::fxvalue);
        window.userEditsFxValue(c.typed);
        window.focusMovedTo(Control::fxapply);
        EXPECT_EQ(started.dialogs.messages, c.messages);
        EXPECT_EQ(window.state().fxvalue, c.left);
    }
}

using ApplyRefusal = EffectsTest;

// No frames are made first, so Apply meets the empty list that start-up leaves.
TEST_F(ApplyRefusal, EmptyListAsksForAFrame) {
    apply(kRightScrollOn);
    EXPECT_EQ(started.dialogs.messages,
              (std::vector<Message>{{"You must make at least one frame first", ""}}));
    EXPECT_EQ(window.frameCount(), 0);
}

// The plain click selects frame 1 and the Toggle click adds frame 3. Names and times are copied
// before Apply, so that the refusal can be shown to leave both untouched.
TEST_F(ApplyRefusal, TwoSelectedFramesChangeNothing) {
    started.makeFrames({"a", "b", "c"}, {10, 20, 30});
    window.userClicksFrame(0);
    window.userClicksFrame(2, ClickKind::Toggle);
    const Texts names = started.names();
    const std::vector<double> times = started.times();
    apply(kLeftScrollOn);
    EXPECT_EQ(started.dialogs.messages,
              (std::vector<Message>{
                  {"Only one frame can be animated at a time...", "Too many frames..."}}));
    EXPECT_EQ(started.names(), names);
    EXPECT_EQ(started.times(), times);
}

// The list is filled but makeFrameCurrent is not called, which is why this test uses apply
// directly and not applyTo.
TEST_F(ApplyRefusal, ListWithoutCurrentFrameChangesNothing) {
    started.makeFrames({"a", "b"}, {10, 20});
    apply(kRightScrollOff);
    EXPECT_EQ(started.dialogs.messages,
              (std::vector<Message>{{"Choose the frame to start the effect from.", ""}}));
    EXPECT_EQ(started.names(), (Texts{"a", "b"}));
    EXPECT_EQ(started.times(), (std::vector<double>{10, 20}));
}

// The list holds at most 1001 frames. A scroll or loop adds 16, so 985 frames become exactly 1001,
// 986 would need 1002 (1 too many) and 990 would need 1006 (5 too many). Reintegrate on "a-b" adds
// only 15, because one of the 16 cells is a dash already, so 986 frames still fit.
TEST_F(ApplyRefusal, BlockMustFitInTheList) {
    struct Case {
        std::string label;
        int frames;  // the start frame is the last
        std::string start;
        EffectIndex effect;
        std::vector<Message> messages;
        int framesAfter;
    };
    const std::vector<Case> cases = {
        {"a scroll fills the list exactly", 985, "abc", kLeftScrollOff, {}, 1001},
        {"a scroll one frame short",
         986,
         "abc",
         kLeftScrollOn,
         {{"The frame list is full: this effect needs 1 more frame.", ""}},
         986},
        {"a loop five frames short",
         990,
         "abc",
         kRightColourLoop,
         {{"The frame list is full: this effect needs 5 more frames.", ""}},
         990},
        {"Reintegrate needs a frame per cell left", 986, "a-b", kReintegrate, {}, 1001},
        {"an all-dash start needs no room", 1001, dashes(16), kDisintegrate, {}, 1001},
        // The caret swallows the first dash drawn after it, so the run
        // would take 17 frames: it stops at the full list.
        {"a run longer than reserved stops at the limit", 985, "ab^", kReintegrate, {}, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        started.dialogs.messages.clear();
        // Random effects use up draws, so each case adds a fresh supply to whatever is still
        // queued. Only frame counts are checked here, so which cells get drawn does not matter.
        queueProgramDraws();
        // Fills every place but the last with "x"; the start frame then lands at index frames - 1,
        // the one passed to applyTo.
        Texts names(c.frames - 1, "x");
        names.push_back(c.start);
        applyTo(names, c.frames - 1, c.effect);
        EXPECT_EQ(started.dialogs.messages, c.messages);
        EXPECT_EQ(window.frameCount(), c.framesAfter);
        EXPECT_TRUE(numberedInOrder());
    }
}

// Every effect, applied to frame 2 of 3, puts the same block it makes on a
// list of one frame between frames 2 and 3; frame 3 keeps its text and time.
TEST_F(EffectsTest, BlockGoesBetweenTheStartFrameAndTheNextOne) {
    for (int e = kRightScrollOn; e <= kDisintegrate; ++e) {
        const auto effect = static_cast<EffectIndex>(e);
        SCOPED_TRACE(effectName(effect));
        // Both runs must see the same draws from the beginning, or Reintegrate and Disintegrate
        // would make two different blocks. The queue is therefore emptied and refilled before each
        // run.
        started.random.draws.clear();
        queueProgramDraws();
        const Texts alone = applyTo({"^1ab^4cd"}, 0, effect);
        started.random.draws.clear();
        queueProgramDraws();
        const Texts between = applyTo({"x", "^1ab^4cd", "z"}, 1, effect);
        EXPECT_EQ(between, joined({{"x"}, alone, {"z"}}));
        // The start frame belongs to the block: its own time of 20 is replaced by the FX value,
        // still the 5 set at start-up. For a block of 17 the expected times are 10, then seventeen
        // 5s, then 30.
        std::vector<double> times = {10};
        times.insert(times.end(), alone.size(), 5);
        times.push_back(30);
        EXPECT_EQ(started.times(), times);
        EXPECT_TRUE(numberedInOrder());
        EXPECT_TRUE(started.dialogs.messages.empty());
    }
}

TEST_F(EffectsTest, EveryFrameOfTheBlockTakesTheFxValueAsItsTime) {
    struct Case {
        std::string fxvalue;
        double time;
    };
    // An empty FX value counts as a time of 0.
    for (const Case& c : {Case{"12.5", 12.5}, Case{"", 0}}) {
        for (int e = kRightScrollOn; e <= kDisintegrate; ++e) {
            SCOPED_TRACE(effectName(e) + " with FX value \"" + c.fxvalue + "\"");
            queueProgramDraws();
            window.userEditsFxValue(c.fxvalue);
            applyTo({"abc"}, 0, static_cast<EffectIndex>(e));
            // "abc" holds no dash, so even the random effects need 16 new frames; with the start
            // frame that makes 17 equal times for every effect.
            EXPECT_EQ(started.times(), std::vector<double>(17, c.time));
        }
    }
}

}  // namespace
}  // namespace gly::testing
