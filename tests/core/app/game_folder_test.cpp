// Options > Game Folder...: which folders are taken as the game folder, and
// that the choice is kept in the settings file or, failing that, told.

#include <gtest/gtest.h>

#include "files/platform.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

class GameFolderChoice : public FilesTest {
  protected:
    std::string inUse() const { return (folder() / "game").string() + "/"; }
    // Picks `chosen` in the folder box (the fake's input box stands in for it).
    void choose(const fs::path& chosen) {
        app.dialogs.answers = {chosen.string()};
        window.mnugamefolder_Click();
    }
};

TEST_F(GameFolderChoice, TakesAFolderWithTheGameFileOrItsMainFolder) {
    struct Case {
        const char* gameFile;  // below the chosen folder "rtcw"
        const char* taken;     // the game folder then, below "rtcw"; null: refused
    };
    const Case cases[] = {
        {"sp_pak2.pk3", ""},
        {"SP_PAK2.PK3", ""},
        {"Main/sp_pak2.pk3", "Main"},
        {"main/Sp_Pak2.pk3", "main"},
        {"other/sp_pak2.pk3", nullptr},
        {"sp_pak2.pk3/not a file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameFile);
        TempFolder rtcw;
        makeFile(rtcw.path() / c.gameFile);
        StartedWindow fresh;
        fresh.dialogs.answers = {rtcw.path().string()};
        fresh.window.mnugamefolder_Click();
        const std::string dir = c.taken ? withTrailingSeparator((rtcw.path() / c.taken).string())
                                        : (fresh.folder.path() / "game").string() + "/";
        EXPECT_EQ(fresh.window.state().gameDir, dir);
        EXPECT_EQ(**readSettings(fresh.folder.path()), dir);
        EXPECT_EQ(fresh.dialogs.messages.size(), c.taken ? 0u : 1u);
    }
}

TEST_F(GameFolderChoice, StartsAtTheFolderInUseAndCancellingKeepsIt) {
    window.mnugamefolder_Click();
    EXPECT_EQ(app.dialogs.inputDefaults.back(), inUse());
    EXPECT_NE(app.dialogs.inputTitles.back().find(inUse()), std::string::npos);
    EXPECT_EQ(window.state().gameDir, inUse());
    EXPECT_TRUE(app.dialogs.messages.empty());
}

TEST_F(GameFolderChoice, ARefusedFolderIsToldAndChangesNoFile) {
    const std::string settingsBefore = fileBytes(folder() / "gly.cfg");
    choose(folder());
    EXPECT_EQ(app.dialogs.messages.at(0).text,
              folder().string() +
                  " holds no sp_pak2.pk3, so it is no Return to Castle Wolfenstein game folder. "
                  "The game folder stays " +
                  inUse() + ".");
    EXPECT_EQ(fileBytes(folder() / "gly.cfg"), settingsBefore);
}

TEST_F(GameFolderChoice, ExportsGoToTheNewFolderEvenWhenItCannotBeKept) {
    TempFolder rtcw;
    makeFile(rtcw.path() / "main" / "sp_pak2.pk3");
    fs::remove(folder() / "gly.cfg");
    fs::create_directory(folder() / "gly.cfg");  // the settings file cannot be written
    choose(rtcw.path());
    ASSERT_EQ(app.dialogs.messages.size(), 1u);
    EXPECT_NE(app.dialogs.messages[0].text.find("for this run only"), std::string::npos);
    app.makeFrames({"a"});
    window.mnufileexport_Click();
    EXPECT_TRUE(fs::exists(rtcw.path() / "main" / "name.cfg"));
}

TEST_F(GameFolderChoice, AFolderWithALineBreakIsRefusedAndNothingIsWritten) {
    // gly.cfg keeps the folder as one line, which the break would split.
    const fs::path broken = folder() / "rt\ncw";
#ifndef _WIN32
    makeFile(broken / "sp_pak2.pk3");  // a game folder in every other way
#endif
    const std::string settingsBefore = fileBytes(folder() / "gly.cfg");
    choose(broken);
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("The folder " + broken.string() +
                         " holds a line break, which gly.cfg cannot keep. The game folder stays " +
                         inUse() + "."));
    EXPECT_EQ(window.state().gameDir, inUse());
    EXPECT_EQ(fileBytes(folder() / "gly.cfg"), settingsBefore);
}

// A run started on a frameset in a folder without gly.cfg, which took the
// game folder from the user's settings folder.
TEST(GameFolderOfAFramesetsRun, IsKeptWithTheGameInTheUsersSettingsFolder) {
    TempFolder framesets, user, rtcw;
    makeFile(rtcw.path() / "sp_pak2.pk3");
    writeBytes(user.path() / "gly.cfg", "X:\\RTCW\\\r\n");
    FakeDialogs dialogs;
    FakeRandom random;
    FakeProcess process;
    Ports ports{dialogs, random, process, framesets.path()};
    ports.settingsFolder = user.path();
    ports.openingFrameset = true;
    MainWindow window(ports);
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(window.state().gameDir, "X:\\RTCW\\");

    dialogs.answers = {rtcw.path().string()};
    window.mnugamefolder_Click();
    window.mnugame_Click(GameId::EtLegacy);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(fileBytes(user.path() / "gly.cfg"),
              withTrailingSeparator(rtcw.path().string()) + "\r\n");
    EXPECT_EQ(fileBytes(user.path() / kGameChoiceFileName), "etlegacy\r\n");
    EXPECT_TRUE(folderNames(framesets.path()).empty()) << "the frameset's folder keeps nothing";

    MainWindow next(ports);
    ASSERT_TRUE(next.Form_Load());
    EXPECT_EQ(next.state().gameDir, window.state().gameDir);
    EXPECT_EQ(next.state().game, GameId::EtLegacy);
    EXPECT_EQ(dialogs.prompts.size(), 1u) << "only the folder box asked";
}

}  // namespace
}  // namespace gly::testing
