// View > Game View: shown from start-up, the current frame's name in its
// place as the game draws it, the cut in the status bar, and the choice
// kept between runs.

#include <gtest/gtest.h>

#include "fakes.h"
#include "files/settings.h"
#include "pack_helpers.h"

namespace gly::testing {
namespace {

// Checks the Game View from the laid-out line of glyphs to the scaled picture, along with the
// status bar's note on cut names and the file that keeps the choice. The tests compare letters by
// joining a line's glyph bytes into a string, which leaves out colours and positions. A second
// window in the same folders shows what the next start reads back.
std::string drawnText(const GameTextLine& line) {
    std::string text;
    for (const GameGlyph& glyph : line.glyphs) text += static_cast<char>(glyph.byte);
    return text;
}

// A second run in the same folders, as the next start of the program.
struct NextRun {
    explicit NextRun(StartedWindow& first)
        : window(Ports{.dialogs = dialogs,
                       .random = random,
                       .process = process,
                       .workingFolder = first.window.ports().workingFolder,
                       .settingsFolder = first.window.ports().settingsFolder}) {
        window.Form_Load();
    }
    // The fakes stand before the window because members are built in the order of declaration, and
    // the window's constructor is handed them. Being separate from the first run's, they collect
    // only the second run's messages.
    FakeDialogs dialogs;
    FakeRandom random;
    FakeProcess process;
    MainWindow window;
};

TEST(GameView, ShownFromStartUpUnderTheScoreboard) {
    StartedWindow app;
    const MainWindowState& state = app.window.state();
    EXPECT_TRUE(state.gameViewShown);
    EXPECT_EQ(state.gamePlace, GamePlace::Scoreboard);
    EXPECT_EQ(state.gameZoom, 2);
    EXPECT_EQ(app.window.clientHeight(), kClientHeight + kGameViewHeight);
    EXPECT_FALSE(state.gameGlyphsNote.empty());
    EXPECT_EQ(state.statusNote, state.gameGlyphsNote) << "the status note says which glyphs";
    EXPECT_EQ(MainWindow::gamePlaceEntries(),
              (std::vector<std::string>{"Scoreboard", "Chat line", "Kill message", "Crosshair"}));
    EXPECT_EQ(MainWindow::gameZoomEntries(), (std::vector<std::string>{"1x", "2x", "3x"}));
}

TEST(GameView, DrawsTheCurrentNameAsOtherPlayersReceiveIt) {
    StartedWindow app;
    EXPECT_TRUE(app.window.gameViewLine().glyphs.empty()) << "no frame current";
    // Without its codes the first name has 5 + 15 = 20 characters. The row holds 17, so 12 of the
    // x's stay and 3 characters are dropped.
    app.makeFrames({"^0Bl^1ack" + std::string(15, 'x'), "^1ok"});
    app.window.userClicksFrame(0);
    EXPECT_EQ(drawnText(app.window.gameViewLine()), "Black" + std::string(12, 'x'))
        << "the black code is removed and the row cut at 17";
    EXPECT_EQ(app.window.nameStatus().cut, "The scoreboard row drops 3 characters.");
    const GamePicture& picture = app.window.gameViewPicture();
    // The line is measured before zooming, and the starting zoom is 2.
    EXPECT_EQ(picture.width, app.window.gameViewLine().width * 2);

    app.window.userChoosesGamePlace(3);  // the crosshair: nothing cut
    EXPECT_EQ(app.window.nameStatus().cut, "");
    app.window.userClicksFrame(1);
    EXPECT_EQ(drawnText(app.window.gameViewLine()), "ok");
    // The name carries the code "^1", yet at the crosshair its letters are expected in plain
    // white.
    EXPECT_EQ(app.window.gameViewLine().glyphs[0].colour, 0xFFFFFFu);

    // Returns to the long name on the scoreboard, where a cut was reported above, so that only
    // hiding the view can explain the empty text.
    app.window.userClicksFrame(0);
    app.window.userChoosesGamePlace(0);
    app.window.mnugameview_Click();
    EXPECT_EQ(app.window.nameStatus().cut, "") << "no cut told while the Game View is hidden";
}

TEST(GameView, FollowsTheChosenGamesRules) {
    StartedWindow app;
    // RTCW takes "^!" as a colour code and draws neither code. The black code goes under both
    // games, so "^!" alone makes the difference.
    app.makeFrames({"^!a^0b"});
    app.window.userClicksFrame(0);
    EXPECT_EQ(drawnText(app.window.gameViewLine()), "ab");
    app.window.mnugame_Click(GameId::Iortcw);
    EXPECT_EQ(drawnText(app.window.gameViewLine()), "^!ab") << "iortcw draws \"^!\"";
}

TEST(GameView, HiddenItTakesNoFocusAndTheWindowIsShorter) {
    StartedWindow app;
    app.window.focusMovedTo(Control::cboGameZoom);
    EXPECT_EQ(app.window.state().focus, Control::cboGameZoom);
    app.window.mnugameview_Click();
    EXPECT_FALSE(app.window.state().gameViewShown);
    EXPECT_EQ(app.window.clientHeight(), kClientHeight);
    EXPECT_NE(app.window.state().focus, Control::cboGameZoom)
        << "the focus leaves the hidden panel";
    // Moving the focus to a control of the hidden panel must have no effect either.
    app.window.focusMovedTo(Control::cboGamePlace);
    EXPECT_NE(app.window.state().focus, Control::cboGamePlace);
}

TEST(GameView, TheChoiceIsKeptBetweenRuns) {
    StartedWindow app;
    // All three settings move away from their defaults. The zoom is chosen by list position, so
    // entry 0 means 1x and is read back as 1.
    app.window.userChoosesGamePlace(2);
    app.window.userChoosesGameZoom(0);
    app.window.mnugameview_Click();
    NextRun next(app);
    EXPECT_FALSE(next.window.state().gameViewShown);
    EXPECT_EQ(next.window.state().gamePlace, GamePlace::Kill);
    EXPECT_EQ(next.window.state().gameZoom, 1);
    EXPECT_TRUE(next.dialogs.messages.empty());
}

TEST(GameView, AChoiceFileItCannotReadIsToldAndTheDefaultsHold) {
    StartedWindow app;
    const auto folder = app.window.ports().workingFolder;
    writeBytes(folder / kGameViewFileName, "shown everywhere 9\n");
    NextRun next(app);
    EXPECT_TRUE(next.window.state().gameViewShown);
    EXPECT_EQ(next.window.state().gamePlace, GamePlace::Scoreboard);
    ASSERT_EQ(next.dialogs.messages.size(), 1U);
    EXPECT_EQ(next.dialogs.messages[0].text,
              "The file " + (folder / kGameViewFileName).string() +
                  " holds no Game View choice Glyphane knows (\"shown everywhere 9\"). The Game "
                  "View shows the scoreboard row at 2x.");
}

TEST(GameView, AChoiceThatCannotBeKeptIsToldAndHoldsForThisRun) {
    StartedWindow app;
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directory(app.window.ports().workingFolder / kGameViewFileName);
    app.window.mnugameview_Click();
    EXPECT_FALSE(app.window.state().gameViewShown);
    ASSERT_EQ(app.dialogs.messages.size(), 1U);
    EXPECT_TRUE(app.dialogs.messages[0].text.ends_with(
        " The Game View keeps this choice for this run only."))
        << app.dialogs.messages[0].text;
}

TEST(GameView, ANewGameFolderBringsItsGlyphs) {
    TempFolder rtcw;
    // This file makes the folder count as a game folder; the glyphs come from pak0.pk3 below.
    makeFile(rtcw.path() / "sp_pak2.pk3");
    // One opaque red cell, for "A".
    std::vector<unsigned char> pixels(128 * 128 * 4, 0);
    // The sheet has 16 cells of 8 pixels in a row. "A" is byte 65 = 4 * 16 + 1, so its cell starts
    // at x = 8 and y = 32.
    for (int y = 32; y < 40; ++y)
        for (int x = 8; x < 16; ++x) {
            unsigned char* texel = &pixels[(y * 128 + x) * 4];
            // Sets red and alpha; green and blue stay 0 from the fill above.
            texel[0] = texel[3] = 255;
        }
    writeBytes(rtcw.path() / "pak0.pk3",
               zipBytes({{"gfx/2d/hudchars.tga", tgaBytes(128, 128, pixels), true}}));
    StartedWindow app;
    app.makeFrames({"A"});
    app.window.userClicksFrame(0);
    const GameTextLine line = app.window.gameViewLine();
    // Asks for the picture anew on each call, so it sees the glyphs in use at that moment.
    // Positions in the line are unscaled, hence the factor 2 for the zoom.
    const auto middleOfA = [&] {
        const GamePicture& picture = app.window.gameViewPicture();
        return picture.at((line.glyphs[0].x + 4) * 2, (line.glyphs[0].y + 8) * 2);
    };
    EXPECT_NE(middleOfA(), 0xFFFF0000u) << "the stand-in's A is white";

    app.dialogs.answers = {rtcw.path().string()};
    app.window.mnugamefolder_Click();
    EXPECT_EQ(app.window.state().gameGlyphsNote, "Glyphs from pak0.pk3.");
    EXPECT_TRUE(app.window.state().statusNote.ends_with(". Glyphs from pak0.pk3."))
        << app.window.state().statusNote;
    EXPECT_EQ(middleOfA(), 0xFFFF0000u) << "the pack's red A, drawn white";
}

}  // namespace
}  // namespace gly::testing
