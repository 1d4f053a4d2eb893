// The four scroll effects: the blocks they make, the start frame, the
// editor they leave, and the write-back of the cells while editorFocused is 1.

#include "effects_fixture.h"

namespace gly::testing {
namespace {

const std::string kLetters18 = "ABCDEFGHIJKLMNOPQR";
const std::string kLetters16 = "ABCDEFGHIJKLMNOP";
const std::string kLetters34 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh";

struct BlockCase {
    std::string label;
    EffectIndex effect;
    std::string start;
    Texts block;  // the start frame's name, then those of the frames made
};

const std::vector<BlockCase> kScrollCases = {
    // The white name abc under each scroll. Entry k of a block is the name of
    // the frame k places after the start frame (entry 0): Right scroll on
    // gives frame k the name with k dashes in front, cut to sixteen cells.
    {"abc", kRightScrollOn, "abc",
     joined({each(0, 13, [](int k) { return dashes(k) + "abc"; }),
             {dashes(14) + "ab", dashes(15) + "a", dashes(16)}})},
    {"abc", kRightScrollOff, "abc",
     joined({each(16, 1, [](int k) { return dashes(k) + "abc"; }), {"abc"}})},
    {"abc", kLeftScrollOn, "abc", joined({{"abc", "bc-", "c--"}, repeated(14, "---")})},
    {"abc", kLeftScrollOff, "abc", joined({repeated(14, "---"), {"c--", "bc-", "abc"}})},

    {"red abc", kRightScrollOn, "^1abc",
     joined({{"^1abc"},
             each(1, 13, [](int k) { return dashes(k) + "^1abc"; }),
             {dashes(14) + "^1ab", dashes(15) + "^1a", dashes(16)}})},
    {"red abc", kLeftScrollOn, "^1abc",
     joined({{"^1abc", "^1bc^7-", "^1c^7--"}, repeated(14, "---")})},
    {"white ab, blue cd", kLeftScrollOn, "ab^4cd",
     joined({{"ab^4cd", "b^4cd^7-", "^4cd^7--", "^4d^7---"}, repeated(13, "----")})},

    {"18 letters", kRightScrollOn, kLetters18,
     joined({{kLetters18},
             each(1, 15, [](int k) { return dashes(k) + kLetters18.substr(0, 16 - k); }),
             {dashes(16)}})},
    {"18 letters", kRightScrollOff, kLetters18,
     joined({each(16, 1, [](int k) { return dashes(k) + kLetters18; }), {kLetters18}})},
    {"18 letters", kLeftScrollOn, kLetters18,
     joined({{kLetters18},
             each(1, 15, [](int k) { return kLetters18.substr(k, 16 - k) + dashes(k); }),
             {dashes(16)}})},

    {"empty", kRightScrollOn, "", each(0, 16, dashes)},
    {"empty", kRightScrollOff, "", joined({each(16, 1, dashes), {""}})},
    {"empty", kLeftScrollOn, "", joined({{""}, repeated(16, "-")})},

    {"16 letters", kRightScrollOn, kLetters16,
     joined({{kLetters16},
             each(1, 15, [](int k) { return dashes(k) + kLetters16.substr(0, 16 - k); }),
             {dashes(16)}})},
    {"34 characters are never cut", kRightScrollOff, kLetters34,
     joined({each(16, 1, [](int k) { return dashes(k) + kLetters34; }), {kLetters34}})},

    // A blank moves like any other character and never gets a colour code.
    {"red a, blank, blue b", kLeftScrollOn, "^1a ^4b",
     joined({{"^1a ^4b", " ^4b^7-", "^4b^7--"}, repeated(14, "---")})},
    {"red a, blank, blue b", kLeftScrollOff, "^1a ^4b",
     joined({repeated(14, "---"), {"^4b^7--", " ^4b^7-", "^1a ^4b"}})},
};

using ScrollEffects = EffectsTest;

TEST_F(ScrollEffects, BlocksFollowTheWorkedExamples) {
    for (const BlockCase& c : kScrollCases) {
        SCOPED_TRACE(effectName(c.effect) + " on " + c.label);
        EXPECT_EQ(applyTo({c.start}, 0, c.effect), c.block);
        EXPECT_TRUE(numberedInOrder());
        EXPECT_EQ(window.state().frames.current(), 16);
    }
}

TEST_F(ScrollEffects, EditorShowsTheLastFrameMade) {
    struct Case {
        EffectIndex effect;
        std::string shown;
        int editorFocusedAfter;  // editorFocused was 0 before
    };
    const std::vector<Case> cases = {
        {kRightScrollOn, dashes(16), 1},
        {kRightScrollOff, "ab^4cd", 0},
        {kLeftScrollOn, "----", 0},
        // The block is reversed but the editor is not reloaded: it shows the
        // frame now at the block's first position, while the last is current.
        {kLeftScrollOff, "----", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(effectName(c.effect));
        applyTo({"ab^4cd"}, 0, c.effect);
        EXPECT_EQ(window.state().txtNamestring.get(), c.shown);
        EXPECT_EQ(nameTextOfCells(window.cells()), c.shown);
        EXPECT_EQ(window.state().editorFocused, c.editorFocusedAfter);
    }
}

TEST_F(ScrollEffects, LeftScrollsLeaveEditorFocusedAtOne) {
    for (EffectIndex effect : {kLeftScrollOn, kLeftScrollOff}) {
        SCOPED_TRACE(effectName(effect));
        started.makeFrames({"abc"});
        window.Picture1_LostFocus();
        window.makeFrameCurrent(0);
        window.Picture1_GotFocus();
        apply(effect);
        EXPECT_EQ(window.state().editorFocused, 1);
        EXPECT_EQ(window.frameCount(), 17);
    }
}

// With editorFocused at 1 each cell shown writes the cells back into the name
// field, nested, before the name field's own change has finished; that inner
// run is what leaves the new frame with its cell form.
TEST_F(ScrollEffects, RightScrollOnWritesTheCellsBackWhileEditorFocused) {
    struct Case {
        std::string start;
        std::string firstNewFrame;
    };
    const std::vector<Case> cases = {
        {kLetters18, "-ABCDEFGHIJKLMNO"},
        {"^1a^2 b", "-^1a b"},  // the code before the blank is lost on the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        started.makeFrames({c.start});
        window.Picture1_LostFocus();
        window.makeFrameCurrent(0);
        window.Picture1_GotFocus();
        const Texts names = apply(kRightScrollOn);
        ASSERT_EQ(names.size(), 17u);
        EXPECT_EQ(names[0], c.start);
        EXPECT_EQ(names[1], c.firstNewFrame);
        EXPECT_EQ(names[16], dashes(16));
    }
}

}  // namespace
}  // namespace gly::testing
