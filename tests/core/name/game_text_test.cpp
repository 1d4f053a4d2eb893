// How the game draws a name in each place: cleaning first, then the glyph
// cells with their colours, the cuts and the lone caret.

#include "name/game_text.h"

#include <gtest/gtest.h>

namespace gly {
namespace {

using Codes = GameNameRules::Codes;
constexpr Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// The drawn characters as text, and the colour of each.
std::string drawnText(const GameTextLine& line) {
    // Blanks have no glyph in the line, so they are missing from this text too; expected strings
    // must leave them out.
    std::string text;
    for (const GameGlyph& glyph : line.glyphs) text += static_cast<char>(glyph.byte);
    return text;
}

std::vector<Rgb> drawnColours(const GameTextLine& line) {
    std::vector<Rgb> colours;
    for (const GameGlyph& glyph : line.glyphs) colours.push_back(glyph.colour);
    return colours;
}

// Here a caret starts a code just before a letter or digit, so "^!" is drawn as two characters.
// The other rules keep their defaults.
GameNameRules iortcwRules() {
    GameNameRules rules;
    rules.codes = Codes::LetterOrDigit;
    return rules;
}

TEST(GameText, DrawsTheCleanedNameInEachPlace) {
    struct Case {
        std::string label;
        std::string name;  // as the player sets it
        GameNameRules rules;
        GamePlace place;
        std::string drawn;  // the characters drawn, spaces left out
        int dropped;
    };
    const std::string a20(20, 'a');
    const std::string a28(28, 'a');
    // The dropped count leaves out colour codes but includes blanks. "a  a  a  a  a  a  bc" has 20
    // characters; the cut at 17 falls after the first blank behind the sixth a, so one blank, b
    // and c are dropped. The long kill message keeps 28 letters and the caret; of the rest, "1bc",
    // the 1 belongs to a code, which leaves 2 dropped.
    const std::vector<Case> cases = {
        {"colours honoured", "^1Hi", {}, GamePlace::Scoreboard, "Hi", 0},
        {"black removed by RTCW", "^0ab^1c", {}, GamePlace::Scoreboard, "abc", 0},
        {"high bytes stripped",
         "a\xE9"
         "b",
         {},
         GamePlace::Scoreboard,
         "ab",
         0},
        {"cut at 17", a20, {}, GamePlace::Scoreboard, std::string(17, 'a'), 3},
        {"codes do not count toward the cut",
         "^1" + std::string(17, 'b'),
         {},
         GamePlace::Scoreboard,
         std::string(17, 'b'),
         0},
        {"spaces count toward the cut",
         "a  a  a  a  a  a  bc",
         {},
         GamePlace::Scoreboard,
         "aaaaaa",
         3},
        {"iortcw draws other carets", "^!a", iortcwRules(), GamePlace::Scoreboard, "^!a", 0},
        {"chat line", "^1Bob", {}, GamePlace::Chat, "Bob:Hello!", 0},
        {"kill message keeps 29 bytes",
         a28 + "^1bc",
         {},
         GamePlace::Kill,
         a28 + "^waskilledbyEnemy",
         2},
        {"kill message of a short name", "Bob", {}, GamePlace::Kill, "BobwaskilledbyEnemy", 0},
        {"crosshair drops codes", "^1Red^2Green", {}, GamePlace::Crosshair, "RedGreen", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleaning and layout must get the same code rule, or they would disagree about which
        // carets start a code.
        const std::string shown = checkGameName(c.name, c.rules).shown;
        const GameTextLine line = layOutGameText(shown, c.place, c.rules.codes);
        EXPECT_EQ(drawnText(line), c.drawn);
        EXPECT_EQ(line.dropped, c.dropped);
        // A negative cutX means that nothing was cut.
        EXPECT_EQ(line.cutX >= 0, c.dropped > 0);
    }
}

TEST(GameText, ScoreboardRowPlacesEachCharacterInItsCell) {
    // Cells are 8 wide and start at x = 8: a is at 8, the blank takes 16, b is at 24 and c at 32.
    // Codes take no cell, so there are 4 + 20 = 24 characters, of which 17 fit and 7 are dropped.
    const GameTextLine line =
        layOutGameText("^1a b^2c" + std::string(20, 'd'), GamePlace::Scoreboard, Codes::AnyByte);
    // Stops the test before the indexing below could run past the end of the glyphs.
    ASSERT_GE(line.glyphs.size(), 3u);
    EXPECT_EQ(line.glyphs[0], (GameGlyph{8, 4, 'a', kRed}));
    EXPECT_EQ(line.glyphs[1], (GameGlyph{24, 4, 'b', kRed})) << "the space moves the pen";
    EXPECT_EQ(line.glyphs[2], (GameGlyph{32, 4, 'c', kGreen}));
    EXPECT_EQ(line.boxWidth, 8);
    EXPECT_EQ(line.boxHeight, 16);
    EXPECT_EQ(line.cutX, 8 + 17 * 8);
    EXPECT_EQ(line.dropped, 7);
    EXPECT_EQ(cutNote(line), "The scoreboard row drops 7 characters.");
}

TEST(GameText, CaretsAsTheGameReadsThem) {
    // "^^1a": the first caret is drawn, the second starts a code.
    GameTextLine line = layOutGameText("^^1a^", GamePlace::Scoreboard, Codes::AnyByte);
    EXPECT_EQ(drawnText(line), "^a^") << "a caret at the end is drawn too";
    // The first caret comes before any code and is white; the last one has the red that ^1 set.
    EXPECT_EQ(drawnColours(line), (std::vector<Rgb>{kWhite, kRed, kRed}));

    // A kill message cut just after a caret appends "^7" to it: "^^7".
    const std::string name = std::string(28, 'a') + "^1bcd";
    line = layOutGameText(name, GamePlace::Kill, Codes::AnyByte);
    ASSERT_GT(line.glyphs.size(), 29u);
    EXPECT_EQ(line.glyphs[28].byte, '^');
    EXPECT_EQ(line.glyphs[28].colour, kWhite);
    // The cut lies behind 29 cells, the 28 letters and the caret. The 1 after it was part of a
    // code and is not counted, so b, c and d make the 3.
    EXPECT_EQ(line.cutX, 8 + 29 * 8);
    EXPECT_EQ(cutNote(line), "The kill message drops 3 characters.");
}

TEST(GameText, ChatLineTakesOutByte19AndEndsInTheSayColour) {
    // The literal is split because a hex escape takes in every hex digit that follows: "\x19b"
    // would be read as one character.
    const GameTextLine line = layOutGameText(
        "a\x19"
        "b",
        GamePlace::Chat, Codes::AnyByte);
    EXPECT_EQ(drawnText(line), "ab:Hello!");
    EXPECT_EQ(line.boxHeight, 8);
    EXPECT_EQ(line.glyphs.back().colour, kGreen);
    // Ten cells between a margin of 8 on either side: "ab", the colon, a blank and the six
    // characters of "Hello!". The removed byte takes no cell.
    EXPECT_EQ(line.width, 8 + 10 * 8 + 8);
    EXPECT_EQ(cutNote(line), "");
}

}  // namespace
}  // namespace gly
