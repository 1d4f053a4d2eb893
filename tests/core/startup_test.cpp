// The main window right after start-up.

#include <gtest/gtest.h>

#include "fakes.h"

namespace gly::testing {
namespace {

TEST(StartUp, ShowsTheNarrowedEmptyWindow) {
    StartedWindow started;
    const MainWindow& w = started.window;
    EXPECT_EQ(w.caption, "Glyphane v0.23b - Untitled");
    EXPECT_EQ(w.windowWidth, 5235);
    // Text, colour and border are separate arrays with one index per cell, so the loop checks them
    // together.
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(w.cellText[i].get(), "") << i;
        EXPECT_EQ(w.cellColour[i], kWhite) << i;
        EXPECT_EQ(w.cellBorder[i], 0) << i;
    }
    EXPECT_EQ(w.txtNamestring.get(), "");
    EXPECT_EQ(w.txttime.get(), "");
    EXPECT_EQ(w.colpreview, kWhite);
    ASSERT_EQ(w.effectEntries.size(), 8u);
    // Looks the text up through the index, which ties the preselected effect to its entry; the
    // value 5 and the label "Speed" below are what shows along with it.
    EXPECT_EQ(w.effectEntries[w.effectIndex], "Right scroll on");
    EXPECT_EQ(w.effectEntries[7], "Disintegrate");
    EXPECT_EQ(w.fxvalue, "5");
    EXPECT_EQ(w.fxlabel, "Speed");
    EXPECT_TRUE(w.entries.empty());
    // -1 stands for no entry, as 0 would already mean the first one.
    EXPECT_EQ(w.listIndex, -1);
    EXPECT_EQ(w.playIndex, -1);
    // Playing has to be started, while the other two timers run from the beginning.
    EXPECT_FALSE(w.tmrplay.enabled);
    EXPECT_TRUE(w.tmrbox.enabled);
    EXPECT_TRUE(w.tmrFlash.enabled);
    EXPECT_EQ(w.lblPreviewColour, 0x000000u);
    EXPECT_EQ(w.cursorCell, 0);
    EXPECT_EQ(w.editorFocused, 0);
    EXPECT_EQ(w.dragFrom, -1);
    EXPECT_TRUE(started.dialogs.messages.empty());
}

TEST(StartUp, DrawsNoBorderUntilTheEditorHasTheFocus) {
    StartedWindow started;
    MainWindow& w = started.window;
    // This timer is already enabled at start-up, so its ticks come before the editor has the
    // focus. After two of them all borders must still be 0.
    w.tmrbox_Timer();
    w.tmrbox_Timer();
    EXPECT_EQ(w.cellBorder, (std::array<int, kCellCount>{}));
}

}  // namespace
}  // namespace gly::testing
