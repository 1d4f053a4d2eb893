/*
 * Runs names, words and scripts through the games' profiles and checks where the results part. The
 * first tests need no window: they check the name a game shows, the value its set command keeps,
 * and the summary or refusal of an export. The GameChoiceTest ones drive a started window, where
 * the chosen game is kept in a file, read back by Form_Load and used for the status bar, the
 * export and the import. RTCW is the game in use when that file is absent or names no known game.
 */
#include "files/game_profile.h"

#include <gtest/gtest.h>

#include "files/export_check.h"
#include "files/script_export.h"
#include "files/settings.h"
#include "files_fixture.h"
#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

using Rule = GameNameRule;

const GameNameRules& rulesOf(GameId id) {
    return gameProfile(id).names;
}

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

TEST(GameProfiles, EachGameCleansNamesByItsOwnRules) {
    struct Case {
        std::string name;
        GameId game;
        std::string shown;
        std::vector<Rule> rules;
    };
    const std::string tooLong(36, 'a');
    // Of the 35 bytes a name can fill, 34 leave one free, too few for ^1. RTCW drops the code
    // whole; iortcw still copies the caret into the last byte. The 36 bytes of tooLong come back
    // as 35.
    const std::string nearlyFull(34, 'a');
    // The rules are compared in order, and that order is not the one in which the text breaks
    // them: for "^0 a" RTCW lists LeadingBlanks before BlackCode, though the blank comes to the
    // front once ^0 is gone.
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
        const GameNameCheck check = checkGameName(c.name, rulesOf(c.game));
        EXPECT_EQ(check.shown, c.shown) << c.name << " in " << gameProfile(c.game).title;
        EXPECT_EQ(check.rules, c.rules) << c.name << " in " << gameProfile(c.game).title;
    }
}

// Each pair of values comes from one word list, so the difference lies in the game's set rules:
// Enemy Territory drops a last word "unsafe", and RTCW empties a word of 300 bytes that iortcw
// keeps.
TEST(GameProfiles, SetJoinsItsWordsByTheGamesRules) {
    const std::string longWord(300, 'x');
    const std::vector<std::string> unsafe = {"set", "name", "my", "unsafe"};
    const std::vector<std::string> longValue = {"set", "name", longWord};
    EXPECT_EQ(setCommandValue(unsafe, gameProfile(GameId::Rtcw).set), "my unsafe");
    EXPECT_EQ(setCommandValue(unsafe, gameProfile(GameId::EnemyTerritory).set), "my");
    EXPECT_EQ(setCommandValue(longValue, gameProfile(GameId::Rtcw).set), "");
    EXPECT_EQ(setCommandValue(longValue, gameProfile(GameId::Iortcw).set), longWord);
}

// Numbers the entries from 1, taking each number from the count already in the list: a second name
// "b" becomes " 2  :- b".
std::vector<std::string> entriesOf(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    for (const auto& name : names)
        entries.push_back(MakeFrameEntry(static_cast<int>(entries.size()) + 1, name));
    return entries;
}

TEST(GameProfiles, TheExportSummaryFollowsTheGame) {
    // The times stand around the 1250 that ET: Legacy needs: 1250 passes, 1249 just misses and 50
    // is far below, which gives frames 1 and 3. The script size is handed in: 20000 bytes exceed
    // RTCW's 16384 but fit ET: Legacy's 131072.
    const std::vector<TimeSlot> times = {50, 1250, 1249};
    const auto entries = entriesOf({"^0a", "b", "c"});
    const auto rtcw = exportCheckSummary(entries, times, 20000, gameProfile(GameId::Rtcw));
    ASSERT_TRUE(rtcw);
    EXPECT_NE(rtcw->find("black colour codes are removed (frame 1)"), std::string::npos) << *rtcw;
    EXPECT_NE(rtcw->find("The script is 20000 bytes; the game's console takes at most 16384"),
              std::string::npos);
    EXPECT_EQ(rtcw->find("name change"), std::string::npos);

    const auto legacy = exportCheckSummary(entries, times, 20000, gameProfile(GameId::EtLegacy));
    ASSERT_TRUE(legacy);
    // Comparing the whole text also proves that neither ^0 nor the size is reported here, as both
    // are for RTCW.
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
    // With nothing to tell there is no summary at all, rather than an empty one.
    EXPECT_FALSE(exportCheckSummary(entries, times, 100, gameProfile(GameId::Rtcw)));
    const auto et = exportCheckSummary(entries, times, 100, gameProfile(GameId::EnemyTerritory));
    ASSERT_TRUE(et);
    EXPECT_NE(et->find("- the game's set command drops a last word \"unsafe\" (frame 1)"),
              std::string::npos)
        << *et;
}

TEST(GameProfiles, TheLongestLineIsRefusedInEveryGame) {
    // The name alone stays under 1023 bytes, but "set name " adds 9 and takes the line to at least
    // 1029.
    const auto entries = entriesOf({std::string(1020, 'a')});
    const std::vector<TimeSlot> times = {50};
    for (const GameProfile& game : gameProfiles()) {
        const auto lines = BuildScript(entries, times, "p");
        EXPECT_TRUE(exportRefusal(entries, times, lines, game)) << game.title;
    }
}

class GameChoiceTest : public ::testing::Test {
  protected:
    std::filesystem::path choiceFile() const { return app.folder.path() / kGameChoiceFileName; }
    StartedWindow app;
};

TEST_F(GameChoiceTest, TheChoiceIsKeptForTheNextStart) {
    EXPECT_EQ(app.window.state().game, GameId::Rtcw);
    EXPECT_FALSE(std::filesystem::exists(choiceFile()));
    app.window.mnugame_Click(GameId::EtLegacy);
    EXPECT_EQ(app.window.state().gameProfile().title, "ET: Legacy");
    EXPECT_EQ(fileBytes(choiceFile()), "etlegacy\r\n");
    EXPECT_TRUE(app.dialogs.messages.empty());

    // A second window on the first one's ports stands for the next start; its Form_Load has to
    // bring the choice back.
    MainWindow next(app.window.ports());
    next.Form_Load();
    EXPECT_EQ(next.state().game, GameId::EtLegacy);
}

TEST_F(GameChoiceTest, AChoiceFileItCannotUseIsToldAndRtcwIsUsed) {
    // The fixture's own window has loaded already, so the file is written for a second one to
    // find.
    writeBytes(choiceFile(), "quake3\r\n");
    MainWindow next(app.window.ports());
    next.Form_Load();
    EXPECT_EQ(next.state().game, GameId::Rtcw);
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("The file " + choiceFile().string() +
                         " names no game Glyphane knows (\"quake3\"). Glyphane checks names for "
                         "RTCW 1.4."));
}

TEST_F(GameChoiceTest, AChoiceThatCannotBeKeptHoldsForTheRun) {
    std::filesystem::create_directory(choiceFile());  // a folder in the file's place
    app.window.mnugame_Click(GameId::Iortcw);
    EXPECT_EQ(app.window.state().game, GameId::Iortcw);
    ASSERT_EQ(app.dialogs.messages.size(), 1U);
    EXPECT_TRUE(app.dialogs.messages[0].text.ends_with(
        " Glyphane will check names for iortcw for this run only."))
        << app.dialogs.messages[0].text;
}

TEST_F(GameChoiceTest, TheStatusBarChecksTheCurrentNameAsTheChosenGame) {
    EXPECT_EQ(app.window.nameStatus(), NameStatus{}) << "no frame current";
    app.makeFrames({"^1Hi^0"});
    app.window.userClicksFrame(0);
    // Colour codes count towards the bytes: RTCW drops ^0 and keeps ^1Hi, 4 bytes, while ET:
    // Legacy keeps all 6 and has no finding, which leaves the second text empty.
    const NameStatus rtcw{"In game: 4 of 35 bytes - black colour codes are removed",
                          "The game shows \"^1Hi\" (4 of 35 bytes):\n- black colour codes are "
                          "removed"};
    EXPECT_EQ(app.window.nameStatus(), rtcw);
    app.window.mnugame_Click(GameId::EtLegacy);
    EXPECT_EQ(app.window.nameStatus(), (NameStatus{"In game: 6 of 35 bytes", ""}));
    // A change of game must recheck the current name by itself; the frame is not clicked again.
    app.window.mnugame_Click(GameId::Rtcw);
    EXPECT_EQ(app.window.nameStatus(), rtcw);

    // Where a narrow status bar cuts the line, the export's summary, as the
    // findings, says it in full.
    app.makeFrames({"^1"});
    app.window.mnufileexport_Click();
    ASSERT_FALSE(app.dialogs.messages.empty());
    EXPECT_NE(
        app.dialogs.messages[0].text.find("- nothing visible: shows as UnnamedPlayer (frame 1)\n"),
        std::string::npos)
        << app.dialogs.messages[0].text;
}

TEST_F(GameChoiceTest, TheImportCutsCommandsAsTheChosenGame) {
    const auto file = app.folder.path() / "in.cfg";
    // RTCW cuts at the semicolon in spite of the //, so wait 5 gives the frame its time. For ET:
    // Legacy the // hides the semicolon, the wait is part of the comment and the time is 0.
    writeBytes(file, "set name a // b;wait 5\r\n");
    app.window.importScript(file);
    EXPECT_EQ(app.times(), (std::vector<double>{5}));
    app.window.mnugame_Click(GameId::EtLegacy);
    app.window.importScript(file);
    EXPECT_EQ(app.times(), (std::vector<double>{0}));
}

}  // namespace
}  // namespace gly::testing
