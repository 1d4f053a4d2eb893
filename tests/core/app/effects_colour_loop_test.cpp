// The two colour loops: the colours turn through the sixteen cells while the
// characters stay.

#include "effects_fixture.h"

namespace gly::testing {
namespace {

// ABCDEFGHIJKLMNOP with eight red letters from letter `firstRed` on (turning
// round past P), the other eight blue.
std::string redBlueRing(int firstRed) {
    std::string out;
    // White is in force where a name begins. As it is neither of the two colours used here, the
    // first letter always gets a code; later ones get one only where the colour changes.
    char written = '7';
    for (int i = 0; i < 16; ++i) {
        // Adding 32 keeps the left side of % from going below 0 for every shift used here, from
        // -16 to 32. With firstRed 1, letter A gives 31 % 16 = 15 and is blue, while B gives 0 and
        // is red, so the text is "^4A^1BCDEFGHI^4JKLMNOP".
        const char code = (i - firstRed + 32) % 16 < 8 ? '1' : '4';
        if (code != written) {
            out += '^';
            out += code;
            written = code;
        }
        out += static_cast<char>('A' + i);
    }
    return out;
}

struct LoopCase {
    std::string label;
    EffectIndex effect;
    std::string start;
    Texts newFrames;  // the sixteen frames after the start frame
};

// In the left loop each character takes the colour of the one before it and the first takes the
// last one's, so "^1ab^4cd" repeats after four frames. In the right loop each takes the colour of
// the next. That comes round only when all sixteen cells are filled; in a shorter name the last
// character keeps its colour, which then spreads to the front: "^1a^2b^3c" gives "^2a^3bc" and
// from then on "^3abc".
const std::vector<LoopCase> kLoopCases = {
    {"red ABCDEFGH, blue IJKLMNOP", kLeftColourLoop, "^1ABCDEFGH^4IJKLMNOP",
     each(1, 16, [](int k) { return redBlueRing(k); })},
    {"red ABCDEFGH, blue IJKLMNOP", kRightColourLoop, "^1ABCDEFGH^4IJKLMNOP",
     each(1, 16, [](int k) { return redBlueRing(-k); })},
    {"red ab, blue cd", kLeftColourLoop, "^1ab^4cd",
     joined({{"^4a^1bc^4d", "^4ab^1cd", "^1a^4bc^1d", "^1ab^4cd"},
             {"^4a^1bc^4d", "^4ab^1cd", "^1a^4bc^1d", "^1ab^4cd"},
             {"^4a^1bc^4d", "^4ab^1cd", "^1a^4bc^1d", "^1ab^4cd"},
             {"^4a^1bc^4d", "^4ab^1cd", "^1a^4bc^1d", "^1ab^4cd"}})},
    {"red ab, blue cd", kRightColourLoop, "^1ab^4cd",
     joined({{"^1a^4bcd", "^4abcd"}, repeated(14, "^4abcd")})},
    {"red a, green b, yellow c", kRightColourLoop, "^1a^2b^3c",
     joined({{"^2a^3bc"}, repeated(15, "^3abc")})},
    // A colour moved onto a blank is not written, so it does not survive.
    {"red a, blank, blue b", kLeftColourLoop, "^1a ^4b",
     joined({{"^4a ^1b", "^1a ^4b"},
             {"^4a ^1b", "^1a ^4b"},
             {"^4a ^1b", "^1a ^4b"},
             {"^4a ^1b", "^1a ^4b"},
             {"^4a ^1b", "^1a ^4b"},
             {"^4a ^1b", "^1a ^4b"},
             {"^4a ^1b", "^1a ^4b"},
             {"^4a ^1b", "^1a ^4b"}})},
    {"red a, blank, blue b", kRightColourLoop, "^1a ^4b", repeated(16, "^1a ^4b")},
    {"white ABC, blue D", kLeftColourLoop, "ABC^4D",
     joined({{"^4A^7BCD", "A^4B^7CD", "AB^4C^7D", "ABC^4D"},
             {"^4A^7BCD", "A^4B^7CD", "AB^4C^7D", "ABC^4D"},
             {"^4A^7BCD", "A^4B^7CD", "AB^4C^7D", "ABC^4D"},
             {"^4A^7BCD", "A^4B^7CD", "AB^4C^7D", "ABC^4D"}})},
    {"white ABC, blue D", kRightColourLoop, "ABC^4D",
     joined({{"AB^4CD", "A^4BCD", "^4ABCD"}, repeated(13, "^4ABCD")})},
    {"empty", kLeftColourLoop, "", repeated(16, "")},
    {"empty", kRightColourLoop, "", repeated(16, "")},
    // One colour: every frame is the start text's cell form.
    {"one colour", kLeftColourLoop, "^1ab^1c", repeated(16, "^1abc")},
    {"one colour", kRightColourLoop, "^1ab^1c", repeated(16, "^1abc")},
    {"18 letters", kLeftColourLoop, "ABCDEFGHIJKLMNOPQR", repeated(16, "ABCDEFGHIJKLMNOP")},
};

using ColourLoops = EffectsTest;

TEST_F(ColourLoops, BlocksFollowTheWorkedExamples) {
    for (const LoopCase& c : kLoopCases) {
        SCOPED_TRACE(effectName(c.effect) + " on " + c.label);
        // The start frame stays first with its text untouched, even where its cell form differs:
        // "^1ab^1c" is followed by sixteen times "^1abc", and a name of 18 letters by its first
        // sixteen.
        EXPECT_EQ(applyTo({c.start}, 0, c.effect), joined({{c.start}, c.newFrames}));
        EXPECT_TRUE(numberedInOrder());
        // The effect leaves its last frame in the name field, which is what a second run goes on
        // from.
        EXPECT_EQ(window.state().txtNamestring.get(), c.newFrames.back());
        EXPECT_EQ(window.state().editorFocused, 0);
    }
}

TEST_F(ColourLoops, SecondRunGoesOnTurningFromTheLastFrame) {
    applyTo({"^1ABCDEFGH^4IJKLMNOP"}, 0, kLeftColourLoop);
    // Sixteen steps bring the ring back to its start, so the second run continues with shifts 17
    // to 32, which look like 1 to 16. The start frame is not repeated between the runs: 1 + 32
    // frames in all.
    EXPECT_EQ(apply(kLeftColourLoop), joined({{"^1ABCDEFGH^4IJKLMNOP"},
                                              each(1, 32, [](int k) { return redBlueRing(k); })}));
}

}  // namespace
}  // namespace gly::testing
