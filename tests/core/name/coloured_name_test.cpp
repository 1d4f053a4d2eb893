// Showing coloured name texts in the cells and reading them back.

#include <gtest/gtest.h>

#include <limits>

#include "name/charset.h"
#include "name/coloured_name.h"
#include "name/number_text.h"

namespace gly {
namespace {

// The cells as "text:colour" per cell, trailing empty cells with the same
// colour folded into "…/colour" so failures read well.
std::string describe(const Cells& cells) {
    // An empty cell prints as "_", so a missing character differs visibly from a blank one. "H" in
    // colour 0 becomes "H0 ", and empty cells after the text are written out too, which lets a
    // comparison catch a wrong colour in them.
    std::string out;
    for (const Cell& c : cells)
        out += (c.text.empty() ? "_" : c.text) + std::to_string(c.colour) + " ";
    return out;
}

// Starts from cells that hold "W" in black, so a cell the writer skipped would keep that content
// and fail the comparison. A start from empty white cells would hide the omission.
Cells shown(const std::string& text) {
    PlainCells plain;
    for (auto& c : plain.cells) c = Cell{"W", kBlack};  // anything: every cell is rewritten
    writeNameIntoCells(text, plain);
    return plain.cells;
}

// Fills the whole row with empty cells in restColour, then overwrites from the front. The index is
// not checked, so the list must not hold more than sixteen cells.
Cells cellsOf(std::initializer_list<Cell> first, int restColour = kWhite) {
    Cells cells;
    for (auto& c : cells) c = Cell{"", restColour};
    int i = 0;
    for (const Cell& c : first) cells[i++] = c;
    return cells;
}

// Palette indices are one below the digit of the colour code: ^1 gives 0, ^2 gives 1, and index 5
// is written back as ^6.
constexpr int R = 0, G = 1, B = 3, M = 5, W = kWhite, K = kBlack;

TEST(WriteNameIntoCells, ShowsTextsAsTheirCells) {
    struct Case {
        std::string text;
        Cells cells;
    };
    // Cells behind the text take the last colour read, hence the second argument R for "^1Hello".
    // The expected colours fit the byte after the caret less '1', modulo 8: a second caret is 94,
    // 94 - 49 = 45, which leaves 5 (M), and 'a' is 97, 97 - 49 = 48, which leaves 0 (R). A caret
    // with nothing after it is no code and shows as itself.
    const std::vector<Case> cases = {
        {"", cellsOf({})},
        {"^1Hello", cellsOf({{"H", R}, {"e", R}, {"l", R}, {"l", R}, {"o", R}}, R)},
        {"abc^", cellsOf({{"a", W}, {"b", W}, {"c", W}, {"^", W}})},
        {"^", cellsOf({{"^", W}})},
        {"^^x", cellsOf({{"x", M}}, M)},
        {"^0x", cellsOf({{"x", K}}, K)},
        {"^1a ^2b", cellsOf({{"a", R}, {" ", R}, {"b", G}}, G)},
        {"^9a^ab", cellsOf({{"a", R}, {"b", R}}, R)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text «" + c.text + "»");
        EXPECT_EQ(describe(shown(c.text)), describe(c.cells));
    }
}

TEST(WriteNameIntoCells, ShowsOnlyTheFirstSixteenVisibleCharacters) {
    // P is the sixteenth letter, so the ^1 comes just when the last cell is filled, and QRST finds
    // no cell left.
    const Cells cells = shown("ABCDEFGHIJKLMNOP^1QRST");
    std::string texts;
    for (const Cell& c : cells) texts += c.text;
    EXPECT_EQ(texts, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(cells[15].colour, W) << "a code after the sixteenth character is not read";
}

TEST(NameTextOfCells, WritesTheCanonicalForm) {
    struct Case {
        Cells cells;
        std::string text;
    };
    // A code is written just before a visible character whose colour differs from the one in
    // force, which is white at the start. Blanks and empty cells therefore cause no code: in the
    // fourth case the green and the B blank follow "^1a" bare. Empty cells give no character, so a
    // gap closes up. A caret in a cell is written as it is, without an escape.
    const std::vector<Case> cases = {
        {cellsOf({}), ""},
        {cellsOf({}, R), ""},
        {cellsOf({{"a", W}, {"", W}, {"b", W}}), "ab"},
        {cellsOf({{"a", R}, {" ", G}, {"", B}, {" ", B}}, G), "^1a  "},
        {cellsOf({{"^", W}, {"x", W}}), "^x"},
        {cellsOf({{"x", K}}, K), "^8x"},
        {cellsOf({{"a", R}, {" ", R}, {"b", G}}), "^1a ^2b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.cells));
        EXPECT_EQ(nameTextOfCells(c.cells), c.text);
    }
}

TEST(CellForm, IsWhatTheCellsGiveBack) {
    // Runs the writing into cells and the reading back in one go. In "^1a^2 b" the blank is green,
    // but its code moves to the b, the first character that shows it. ^7 vanishes because white is
    // the starting colour, and ^0 and ^8 share one canonical spelling.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"^1Hello", "^1Hello"}, {"^0x", "^8x"},
        {"^7ab", "ab"},         {"^1a^2 b", "^1a ^2b"},
        {"^1a ^2b", "^1a ^2b"}, {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP"},
        {"^^x", "^6x"},         {"", ""},
    };
    for (const auto& [text, form] : cases) {
        SCOPED_TRACE("«" + text + "»");
        EXPECT_EQ(cellFormOf(text), form);
    }
}

TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
    constexpr double kLargestDouble = std::numeric_limits<double>::max();
    // Blanks are skipped inside a number as well, even within the exponent: "1e2 0" is 1e20. An
    // exponent without digits is ignored, so "1e+" stays 1, and a comma ends the number. &H reads
    // base 16 (1F is 16 + 15 = 31) and &o reads base 8 (17 is 8 + 7 = 15).
    const std::vector<std::pair<std::string, double>> cases = {
        {"", 0},
        {"abc", 0},
        {"50", 50},
        {" 12.5 ", 12.5},
        {"3x", 3},
        {"-5", -5},
        {"1 2", 12},
        {"2e2", 200},
        {"&H1F", 31},
        {"&o17", 15},
        {".5", 0.5},
        {"1,5", 1},
        {"+7", 7},
        {"e5", 0},
        {"- 3", -3},
        {"1e", 1},
        {"&Hzz", 0},
        // Too large for a double: the largest one, never 0.
        {"1e999", kLargestDouble},
        {"-1e309", -kLargestDouble},
        {"&H" + std::string(300, 'F'), kLargestDouble},
        {"5e 2", 500},
        {"1 e 2", 100},
        {"1e+ 2", 100},
        {"1e - 2", .01},
        {"&H1 0", 16},
        {"&O 1 7", 15},
        {"1e2 0", 1e20},
        {"1e x", 1},
        {"1e+", 1},
        {". 5", .5},
        {".", 0},
        {"-.e2", 0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE("«" + text + "»");
        // The comparison allows four units in the last place, because fractions such as .01 have
        // no exact double.
        EXPECT_DOUBLE_EQ(leadingNumber(text), value);
    }
}

TEST(SignedNumberText, WritesABlankOrMinusThenTheNumber) {
    // Numbers are rounded to 15 significant digits and lose the zero before the point. That hides
    // the binary error of 0.1 + 0.2, and turns 123456789012345678 into 123456789012346 followed by
    // three zeros to keep its size.
    const std::vector<std::pair<double, std::string>> cases = {
        {50, " 50"},
        {12.5, " 12.5"},
        {0.5, " .5"},
        {-3, "-3"},
        {0, " 0"},
        {1001, " 1001"},
        {0.1 + 0.2, " .3"},
        {-0.25, "-.25"},
        // Plain decimal form, never an exponent, which the game does not read.
        {1e15, " 1000000000000000"},
        {0.00001, " .00001"},
        {-1e-7, "-.0000001"},
        {99999999999, " 99999999999"},
        {4294967295, " 4294967295"},
        {1234567.891234567, " 1234567.89123457"},
        {123456789012345678.0, " 123456789012346000"},
        {0.000123456789012345678, " .000123456789012346"},
        {1e300, " 1" + std::string(300, '0')},
        {1.5e-300, " ." + std::string(299, '0') + "15"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(signedNumberText(value), text);
    }
}

TEST(Charset, MapsWindows1252BothWays) {
    EXPECT_EQ(unicodeOfByte('a'), U'a');
    EXPECT_EQ(unicodeOfByte(0x80), U'\u20AC');
    EXPECT_EQ(unicodeOfByte(0xE9), U'\u00E9');
    EXPECT_EQ(byteOfUnicode(U'\u20AC'), 0x80);
    EXPECT_EQ(byteOfUnicode(U'\u00E9'), 0xE9);
    EXPECT_EQ(byteOfUnicode(U'\u4E2D'), std::nullopt);
    // Covers bytes such as 0x81 too, to which Windows-1252 assigns no character: each still needs
    // a code point of its own, or it would not come back as the same byte.
    for (int b = 0; b < 256; ++b) EXPECT_EQ(byteOfUnicode(unicodeOfByte(b)), b) << b;
}

}  // namespace
}  // namespace gly
