// The keyboard's rules in the core: where the focus goes as the file panel
// opens and closes, Space in the frame list and Play's caption.

#include <gtest/gtest.h>

#include "files_fixture.h"

namespace gly::testing {
namespace {

class PanelFocus : public ::testing::Test {
  protected:
    void SetUp() override {
        app.makeFrames({"ab"});
        w.Label6_Click(2);
    }
    StartedWindow app;
    MainWindow& w = app.window;
};

TEST_F(PanelFocus, TheFileNameBoxTakesItAndTheControlBeforeGetsItBack) {
    for (const bool save : {true, false}) {
        const auto open = [&] { save ? w.mnufilesave_Click() : w.mnufileload_Click(); };
        open();
        EXPECT_EQ(w.state().focus, Control::txtfilename);
        EXPECT_FALSE(w.state().editorActive()) << "the cells lost it";
        w.focusMovedTo(Control::File1);
        open();  // already open: the control before stays the cells
        w.cmdcancel_Click();
        EXPECT_EQ(w.state().focus, Control::Picture1);
        EXPECT_TRUE(w.state().editorActive());
    }
    // Saved through the panel, the panel closes the same way.
    w.mnufilesave_Click();
    w.userEditsFileName("kept");
    w.cmdopen_Click();
    EXPECT_EQ(w.state().windowWidth, kNarrowWidth);
    EXPECT_EQ(w.state().focus, Control::Picture1);
}

TEST_F(PanelFocus, AControlOutsideThePanelKeepsItAsThePanelCloses) {
    w.mnufilesave_Click();
    w.focusMovedTo(Control::txttime);
    w.userPressesEscape();
    EXPECT_EQ(w.state().windowWidth, kNarrowWidth);
    EXPECT_EQ(w.state().focus, Control::txttime);
}

TEST_F(PanelFocus, SaveChangesThenSaveOpensThePanelWithTheFocusInIt) {
    app.dialogs.saveChoices = {SaveChoice::Save};
    w.mnuexit_Click();
    EXPECT_EQ(w.state().windowWidth, kWideWidth);
    EXPECT_EQ(w.state().focus, Control::txtfilename);
}

TEST(PlayKeys, SpaceInTheListPlaysAndStopsTheLoopAsPlayDoes) {
    StartedWindow app;
    MainWindow& w = app.window;
    app.makeFrames({"a", "b"}, {10, 10});
    EXPECT_EQ(w.cmdplayCaption(), "Play");
    w.lstframes_KeyPress('x');
    EXPECT_EQ(w.state().playIndex, -1) << "only Space plays";
    w.lstframes_KeyPress(kSpaceKey);
    EXPECT_EQ(w.state().playIndex, 0);
    EXPECT_EQ(w.cmdplayCaption(), "Play") << "once through: Play starts again";
    w.tmrplay_Timer();
    w.lstframes_KeyPress(kSpaceKey);
    EXPECT_EQ(w.state().playIndex, 0);

    w.mnuloop_Click();
    EXPECT_EQ(w.cmdplayCaption(), "Stop");
    w.lstframes_KeyPress(kSpaceKey);
    EXPECT_EQ(w.state().playIndex, -1);
    EXPECT_EQ(w.cmdplayCaption(), "Play");
}

}  // namespace
}  // namespace gly::testing
