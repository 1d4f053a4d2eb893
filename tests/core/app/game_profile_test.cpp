// Options > Game: the choice kept for the next start, a choice that cannot
// be read or kept, and the status bar and the import under the chosen game.

#include "files/game_profile.h"

#include <gtest/gtest.h>

#include "files/settings.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

// Follows the chosen game through the window: into a small file in the working folder, back out of
// it at the next start, and on to the checks of names and the cutting of imported commands. A
// second MainWindow built on the first one's ports plays the next start, so it reads what the
// first wrote and shows its messages in the same fake dialogs.
class GameChoiceTest : public ::testing::Test {
  protected:
    std::filesystem::path choiceFile() const { return app.folder.path() / kGameChoiceFileName; }
    StartedWindow app;
};

TEST_F(GameChoiceTest, TheChoiceIsKeptForTheNextStart) {
    EXPECT_EQ(app.window.state().game, GameId::Rtcw);
    // The default is used without being written down; the file appears only once a game is chosen.
    EXPECT_FALSE(std::filesystem::exists(choiceFile()));
    app.window.mnugame_Click(GameId::EtLegacy);
    EXPECT_EQ(app.window.state().gameProfile().title, "ET: Legacy");
    EXPECT_EQ(fileBytes(choiceFile()), "etlegacy\r\n");
    EXPECT_TRUE(app.dialogs.messages.empty());

    MainWindow next(app.window.ports());
    next.Form_Load();
    EXPECT_EQ(next.state().game, GameId::EtLegacy);
}

TEST_F(GameChoiceTest, AChoiceFileItCannotUseIsToldAndRtcwIsUsed) {
    // The running window has already started, so only the next one reads this line.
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
    // "^1Hi^0" is 6 bytes; without the black code 4 remain.
    const NameStatus rtcw{"In game: 4 of 35 bytes - black colour codes are removed",
                          "The game shows \"^1Hi\" (4 of 35 bytes):\n- black colour codes are "
                          "removed",
                          ""};
    EXPECT_EQ(app.window.nameStatus(), rtcw);
    app.window.mnugame_Click(GameId::EtLegacy);
    EXPECT_EQ(app.window.nameStatus(), (NameStatus{"In game: 6 of 35 bytes", "", ""}));
    // Going back must give the first result again, so the check has to start from the stored name
    // and not from a shortened copy.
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
    // Under RTCW the semicolon ends the command, so "wait 5" counts and gives time 5. Under ET:
    // Legacy the "//" hides the rest of the line, the wait with it, and the time is 0.
    writeBytes(file, "set name a // b;wait 5\r\n");
    app.window.importScript(file);
    EXPECT_EQ(app.times(), (std::vector<double>{5}));
    app.window.mnugame_Click(GameId::EtLegacy);
    app.window.importScript(file);
    EXPECT_EQ(app.times(), (std::vector<double>{0}));
}

}  // namespace
}  // namespace gly::testing
