// Reintegrate and Disintegrate with scripted draws.

#include "effects_fixture.h"

namespace gly::testing {
namespace {

struct DrawCase {
    std::string label;
    EffectIndex effect;
    std::string start;
    std::vector<int> cellsDrawn;  // the values k drawn, naming cell k - 1
    Texts block;                  // the start frame and the frames made
};

// A run of draws that hits dash cells now and then: those draws are thrown
// away and drawn again.
const std::vector<int> kDrawsWithRepeats = {10, 2, 2, 1,  16, 3,  4,  4,  5,  6,
                                            7,  8, 9, 10, 11, 12, 13, 14, 15, 16};

const Texts kAbcBreakingUp =
    joined({{"abc", "abc-", "a-c-", "--c-", "--c--"}, each(5, 16, dashes)});

// The dashes that replace a and b are red, all the others blue.
const Texts kRedBlueBreakingUp =
    joined({{"^1ab^4cd", "^1ab^4cd-", "^1a-^4cd-", "^1--^4cd-", "^1--^4cd--", "^1--^4-d--"},
            each(4, 14, [](int k) { return "^1--^4" + dashes(k); })});

Texts reversed(Texts texts) {
    return Texts(texts.rbegin(), texts.rend());
}

const std::vector<DrawCase> kDrawCases = {
    {"abc", kReintegrate, "abc", kDrawsWithRepeats, kAbcBreakingUp},
    {"abc", kDisintegrate, "abc", kDrawsWithRepeats, reversed(kAbcBreakingUp)},
    {"red ab, blue cd", kReintegrate, "^1ab^4cd", kDrawsWithRepeats, kRedBlueBreakingUp},
    {"red ab, blue cd", kDisintegrate, "^1ab^4cd", kDrawsWithRepeats, reversed(kRedBlueBreakingUp)},
    {"one dash already: 15 frames",
     kReintegrate,
     "a-b",
     {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     joined({{"a-b", "--b"}, each(3, 16, dashes)})},
    {"one dash already: 15 frames",
     kDisintegrate,
     "a-b",
     {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     reversed(joined({{"a-b", "--b"}, each(3, 16, dashes)}))},
    {"a blank is not a dash",
     kReintegrate,
     "a b",
     {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     joined({{"a b", "a-b", "--b"}, each(3, 16, dashes)})},
    // The caret and the dash after it read back as a colour code: both leave
    // the cells, and the run takes a frame more.
    {"a caret swallows a dash",
     kReintegrate,
     "ab^",
     {4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     joined({{"ab^", "ab^-", "-b"}, each(2, 16, dashes)})},
};

using RandomEffects = EffectsTest;

TEST_F(RandomEffects, BlocksFollowTheDrawsAsInTheWorkedExample) {
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(effectName(c.effect) + " on " + c.label);
        started.random.draws.clear();
        for (int k : c.cellsDrawn) started.random.queueCells({k});
        EXPECT_EQ(applyTo({c.start}, 0, c.effect), c.block);
        EXPECT_TRUE(started.random.draws.empty()) << "every draw is used";
        EXPECT_TRUE(numberedInOrder());
        EXPECT_EQ(window.state().frames.current(), static_cast<int>(c.block.size()) - 1);
    }
}

TEST_F(RandomEffects, DisintegrateLeavesTheEditorOnTheDashes) {
    for (int k : kDrawsWithRepeats) started.random.queueCells({k});
    applyTo({"^1ab^4cd"}, 0, kDisintegrate);
    EXPECT_EQ(window.state().frames.current(), 16);
    EXPECT_EQ(started.names()[16], "^1ab^4cd");
    EXPECT_EQ(window.state().txtNamestring.get(), "^1--^4" + dashes(14));
}

TEST_F(RandomEffects, EmptyStartGivesOneMoreDashPerFrameWhateverTheDraws) {
    queueProgramDraws();
    EXPECT_EQ(applyTo({""}, 0, kReintegrate), joined({{""}, each(1, 16, dashes)}));
}

TEST_F(RandomEffects, AllDashStartMakesNoFrameAndDrawsNothing) {
    for (EffectIndex effect : {kReintegrate, kDisintegrate}) {
        for (const std::string& start : {dashes(16), "^1" + dashes(8) + "^4" + dashes(9)}) {
            SCOPED_TRACE(effectName(effect) + " on " + start);
            applyTo({"x", start, "z"}, 1, effect);
            EXPECT_EQ(started.names(), (Texts{"x", start, "z"}));
            EXPECT_EQ(started.times(), (std::vector<double>{10, 20, 30}));
            EXPECT_EQ(started.random.drawn, 0);
            EXPECT_TRUE(started.dialogs.messages.empty());
        }
    }
}

// While editorFocused is 1 the drawn cell's change already rebuilds the name
// field from the cells; the frames come out the same.
TEST_F(RandomEffects, EditorFocusedMakesTheSameFrames) {
    for (const auto& [start, block] :
         {std::pair{"abc", kAbcBreakingUp}, std::pair{"^1ab^4cd", kRedBlueBreakingUp}}) {
        SCOPED_TRACE(start);
        started.makeFrames({start});
        window.Picture1_LostFocus();
        window.makeFrameCurrent(0);
        window.Picture1_GotFocus();
        for (int k : kDrawsWithRepeats) started.random.queueCells({k});
        EXPECT_EQ(apply(kReintegrate), block);
        EXPECT_EQ(window.state().editorFocused, 1);
    }
}

}  // namespace
}  // namespace gly::testing
