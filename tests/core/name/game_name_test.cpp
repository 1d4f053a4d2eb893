// What the game makes of a name.

#include "name/game_name.h"

#include <gtest/gtest.h>

namespace gly {
namespace {

using R = GameNameRule;

TEST(GameName, CleansNamesAsTheGameDoes) {
    struct Case {
        std::string name;
        std::string shown;
        std::vector<R> rules;
    };
    const std::string a34(34, 'a');
    const std::string a35(35, 'a');
    std::string codes17;  // 34 bytes of colour codes
    for (int i = 0; i < 17; ++i) codes17 += "^1";
    // The limit is 35 bytes, codes included. After 34 letters the two bytes of ^1 no longer fit,
    // so the code goes as a whole instead of leaving a lone caret. Seventeen codes fill 34 bytes,
    // so the b falls beyond the limit and nothing visible is left. Five blanks in a row shrink to
    // three.
    const std::vector<Case> cases = {
        {"^1Hello", "^1Hello", {}},
        {"  ab", "ab", {R::LeadingBlanks}},
        {"ab^", "ab", {R::TrailingCaret}},
        {"ab   ^", "ab   ", {R::TrailingCaret}},
        {"^1a^0b^8c", "^1abc", {R::BlackCode}},
        {"^1a^Hb", "^1ab", {R::BlackCode}},
        {"a     b", "a   b", {R::LongBlankRun}},
        {a35 + "b", a35, {R::TooLong}},
        {a34 + "^1b", a34, {R::TooLong}},
        {codes17 + " b", "UnnamedPlayer", {R::TooLong, R::NothingVisible}},
        {"^0 ^8 ", "UnnamedPlayer", {R::LeadingBlanks, R::BlackCode, R::NothingVisible}},
        {"", "UnnamedPlayer", {R::NothingVisible}},
        {"^1   ", "UnnamedPlayer", {R::NothingVisible}},
        {"a;b", "UnnamedPlayer", {R::ForbiddenCharacter}},
        {"a\\b", "UnnamedPlayer", {R::ForbiddenCharacter}},
        {"a\"b", "UnnamedPlayer", {R::ForbiddenCharacter}},
        {"caf\xE9", "caf", {R::HighBytes}},
        {"^1ab^0  ^4 cd^", "^1ab  ^4 cd", {R::TrailingCaret, R::BlackCode}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("«" + c.name + "»");
        const GameNameCheck check = checkGameName(c.name);
        EXPECT_EQ(check.shown, c.shown);
        // The order of the rules counts as well. It does not follow the position in the name: in
        // the last case the trailing caret is listed before the black code that precedes it.
        EXPECT_EQ(check.rules, c.rules);
        // The byte count is that of the name as shown, after cleaning, so a refused name counts
        // the 13 bytes of its replacement.
        EXPECT_EQ(check.bytes, static_cast<int>(c.shown.size()));
    }
}

TEST(GameName, EveryRuleHasASentence) {
    // Relies on the rules being numbered from 0 without gaps and on NothingVisible being the last.
    // A rule added behind it would not be checked here.
    for (int r = 0; r <= static_cast<int>(R::NothingVisible); ++r) {
        EXPECT_FALSE(describe(static_cast<R>(r)).empty()) << r;
    }
}

TEST(GameName, StatusSaysTheLengthAndWhyTheGameChangesIt) {
    struct Case {
        std::string name;
        std::string status;
        std::string findings;
    };
    // With two findings the status gives the first and the findings text lists both. "^1a^0b^"
    // loses its last caret and then ^0, which leaves the four bytes of "^1ab". An unchanged name
    // has empty findings.
    const std::vector<Case> cases = {
        {"^1Hello", "In game: 7 of 35 bytes", ""},
        {"^1a^0b^", "In game: 4 of 35 bytes - a caret at the end is dropped",
         "The game shows \"^1ab\" (4 of 35 bytes):\n"
         "- a caret at the end is dropped\n"
         "- black colour codes are removed"},
        {"a;b", "In game: 13 of 35 bytes - holds \\, ; or a double quote: the game refuses it",
         "The game shows \"UnnamedPlayer\" (13 of 35 bytes):\n"
         "- holds \\, ; or a double quote: the game refuses it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("«" + c.name + "»");
        const GameNameCheck check = checkGameName(c.name);
        EXPECT_EQ(gameNameStatus(check), c.status);
        EXPECT_EQ(gameNameFindings(check), c.findings);
    }
}

}  // namespace
}  // namespace gly
