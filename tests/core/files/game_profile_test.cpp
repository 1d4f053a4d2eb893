// The games' profiles: each game's name rules, how its set command joins
// words, and the export's summary and refusals under each.

#include "files/game_profile.h"

#include <gtest/gtest.h>

#include "file_helpers.h"
#include "files/export_check.h"
#include "files/script_export.h"

namespace gly::testing {
namespace {

using Rule = GameNameRule;

const GameNameRules& rulesOf(GameId id) {
    return gameProfile(id).names;
}

// The list's order is pinned along with its titles, and the default profile must be the one for
// RTCW. The console buffers differ eightfold, which the summary test below relies on.
TEST(GameProfiles, ListTheFourGamesWithRtcwFirst) {
    std::vector<std::string> titles;
    for (const GameProfile& game : gameProfiles()) titles.push_back(game.title);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"RTCW 1.4", "iortcw", "Wolfenstein: Enemy Territory 2.60b",
                                        "ET: Legacy"}));
    EXPECT_EQ(defaultGameProfile().id, GameId::Rtcw);
    EXPECT_EQ(gameProfile(GameId::Rtcw).consoleBuffer, 16384U);
    EXPECT_EQ(gameProfile(GameId::EtLegacy).consoleBuffer, 131072U);
}

// Each case gives the name as the game shows it and the rules that changed it. The rules are
// compared as a list, so their order counts as well.
TEST(GameProfiles, EachGameCleansNamesByItsOwnRules) {
    struct Case {
        std::string name;
        GameId game;
        std::string shown;
        std::vector<Rule> rules;
    };
    const std::string tooLong(36, 'a');
    // A name holds 35 bytes. After 34 of them "^1b" no longer fits: RTCW drops the code and ends
    // there, though the b alone would fit, while iortcw still copies the caret as byte 35.
    const std::string nearlyFull(34, 'a');
    // In "^0 a" RTCW drops the black code and then the blank behind it; iortcw looks for blanks at
    // the literal start, finds a caret and keeps the blank. In "\xE9t\x85" Enemy Territory turns
    // E9 into a dot and removes 85, while ET: Legacy keeps E9.
    const std::vector<Case> cases = {
        // Black codes: removed by RTCW, by iortcw only as letter or digit codes.
        {"^0a", GameId::Rtcw, "a", {Rule::BlackCode}},
        {"^0a", GameId::Iortcw, "a", {Rule::BlackCode}},
        {"^0a", GameId::EnemyTerritory, "^0a", {}},
        {"^0a", GameId::EtLegacy, "^0a", {}},
        {"^(x", GameId::Rtcw, "x", {Rule::BlackCode}},
        {"^(x", GameId::Iortcw, "^(x", {}},
        // iortcw copies byte by byte: a last caret stays, and so does the
        // caret of a code that no longer fits; literal leading blanks only.
        {"a^", GameId::Rtcw, "a", {Rule::TrailingCaret}},
        {"a^", GameId::Iortcw, "a^", {}},
        {"a^", GameId::EtLegacy, "a", {Rule::TrailingCaret}},
        {nearlyFull + "^1b", GameId::Rtcw, nearlyFull, {Rule::TooLong}},
        {nearlyFull + "^1b", GameId::Iortcw, nearlyFull + "^", {Rule::TooLong}},
        {"^0 a", GameId::Rtcw, "a", {Rule::LeadingBlanks, Rule::BlackCode}},
        {"^0 a", GameId::Iortcw, " a", {Rule::BlackCode}},
        // Bytes above 127.
        {"\xE9t\xE9", GameId::Rtcw, "t", {Rule::HighBytes}},
        {"\xE9t\x85",
         GameId::EnemyTerritory,
         ".t",
         {Rule::ControlHighBytes, Rule::DottedHighBytes}},
        {"\xE9t\x85", GameId::EtLegacy, "\xE9t", {Rule::ControlHighBytes}},
        // ET: Legacy kicks long, empty and refused names.
        {tooLong, GameId::Rtcw, tooLong.substr(1), {Rule::TooLong}},
        {tooLong, GameId::EtLegacy, tooLong.substr(1), {Rule::Kicked, Rule::TooLong}},
        {"", GameId::EnemyTerritory, "UnnamedPlayer", {Rule::NothingVisible}},
        {"", GameId::EtLegacy, "UnnamedPlayer", {Rule::Kicked, Rule::NothingVisible}},
        {"a;b", GameId::EtLegacy, "UnnamedPlayer", {Rule::Kicked, Rule::ForbiddenCharacter}},
    };
    for (const Case& c : cases) {
        // The same name recurs under several games, so the trace names both.
        SCOPED_TRACE(c.name + " in " + gameProfile(c.game).title);
        const GameNameCheck check = checkGameName(c.name, rulesOf(c.game));
        EXPECT_EQ(check.shown, c.shown);
        EXPECT_EQ(check.rules, c.rules);
    }
}

// Two differences between the set commands: Enemy Territory drops a last word "unsafe", which RTCW
// keeps, and RTCW empties a 300 byte word, which iortcw keeps whole.
TEST(GameProfiles, SetJoinsItsWordsByTheGamesRules) {
    const std::string longWord(300, 'x');
    const std::vector<std::string> unsafe = {"set", "name", "my", "unsafe"};
    const std::vector<std::string> longValue = {"set", "name", longWord};
    EXPECT_EQ(setCommandValue(unsafe, gameProfile(GameId::Rtcw).set), "my unsafe");
    EXPECT_EQ(setCommandValue(unsafe, gameProfile(GameId::EnemyTerritory).set), "my");
    EXPECT_EQ(setCommandValue(longValue, gameProfile(GameId::Rtcw).set), "");
    EXPECT_EQ(setCommandValue(longValue, gameProfile(GameId::Iortcw).set), longWord);
}

TEST(GameProfiles, TheExportSummaryFollowsTheGame) {
    // 1250 is the least time that ET: Legacy's name limit allows, so frame 2 passes while frames 1
    // and 3, at 50 and 1249, are reported.
    const std::vector<TimeSlot> times = {50, 1250, 1249};
    const auto entries = entriesOf({"^0a", "b", "c"});
    // The script size is handed in as a number, not taken from the entries. 20000 lies above
    // RTCW's 16384 and below ET: Legacy's 131072, so one call must warn of it and the other must
    // not.
    const auto rtcw = exportCheckSummary(entries, times, 20000, gameProfile(GameId::Rtcw));
    ASSERT_TRUE(rtcw);
    EXPECT_NE(rtcw->find("black colour codes are removed (frame 1)"), std::string::npos) << *rtcw;
    EXPECT_NE(rtcw->find("The script is 20000 bytes; the game's console takes at most 16384"),
              std::string::npos);
    // RTCW has no limit on name changes, so the short times must go unmentioned.
    EXPECT_EQ(rtcw->find("name change"), std::string::npos);

    const auto legacy = exportCheckSummary(entries, times, 20000, gameProfile(GameId::EtLegacy));
    ASSERT_TRUE(legacy);
    // The whole text is compared, which also proves what is absent: ET: Legacy keeps the black
    // code of frame 1 and has room for the script, so the wait is the one point left.
    EXPECT_EQ(*legacy,
              "The game will wait otherwise:\n"
              "- the server takes one name change every 5 seconds and holds back the names of "
              "frames that show for less (at the game's 125 frames a second a time of 1250 or "
              "more is needed) (frames 1 and 3)\n"
              "\nThe script was written as it is.");
}

TEST(GameProfiles, TheSummaryNamesTheUnsafeWordEnemyTerritoryDrops) {
    const std::vector<TimeSlot> times = {50};
    const auto entries = entriesOf({"my unsafe"});
    // An empty result means there is nothing to report; the same entry under Enemy Territory must
    // yield a summary.
    EXPECT_FALSE(exportCheckSummary(entries, times, 100, gameProfile(GameId::Rtcw)));
    const auto et = exportCheckSummary(entries, times, 100, gameProfile(GameId::EnemyTerritory));
    ASSERT_TRUE(et);
    EXPECT_NE(et->find("- the game's set command drops a last word \"unsafe\" (frame 1)"),
              std::string::npos)
        << *et;
}

TEST(GameProfiles, TheLongestLineIsRefusedInEveryGame) {
    // 1020 bytes of name leave 3 of the 1023 that the console takes as one command, too few for
    // the set command in front of it.
    const auto entries = entriesOf({std::string(1020, 'a')});
    const std::vector<TimeSlot> times = {50};
    for (const GameProfile& game : gameProfiles()) {
        // BuildScript takes no profile, so between rounds only the profile given to exportRefusal
        // differs.
        const auto lines = BuildScript(entries, times, "p");
        EXPECT_TRUE(exportRefusal(entries, times, lines, game)) << game.title;
    }
}

}  // namespace
}  // namespace gly::testing
