// The main window right after start-up.

#include <gtest/gtest.h>

#include "fakes.h"

namespace gly::testing {
namespace {

// The window is held by const reference, so the test only reads what start-up left and sends no
// event that could alter it.
TEST(StartUp, ShowsTheNarrowedEmptyWindow) {
    StartedWindow started;
    const MainWindow& w = started.window;
    EXPECT_EQ(w.state().caption, "Glyphane v0.23b - Untitled");
    EXPECT_EQ(w.state().windowWidth, 5235);
    for (int i = 0; i < kCellCount; ++i) {
        // The index is streamed into each message because all the cells share these lines, and a
        // failure would otherwise not say which cell differs.
        EXPECT_EQ(w.state().cellText[i].get(), "") << i;
        EXPECT_EQ(w.state().cellColour[i], kWhite) << i;
        EXPECT_EQ(w.state().cellBorder[i], 0) << i;
    }
    EXPECT_EQ(w.state().txtNamestring.get(), "");
    EXPECT_EQ(w.state().txttime.get(), "");
    EXPECT_EQ(w.state().colpreview, kWhite);
    // A wrong size has to stop the test here: the lines below index the vector, and 7 is the last
    // valid index of eight entries.
    ASSERT_EQ(w.state().effectEntries.size(), 8u);
    EXPECT_EQ(w.state().effectEntries[w.state().effectIndex], "Right scroll on");
    EXPECT_EQ(w.state().effectEntries[7], "Disintegrate");
    EXPECT_EQ(w.state().fxvalue, "5");
    EXPECT_EQ(w.state().fxlabel, "Speed");
    EXPECT_TRUE(w.state().frames.entries().empty());
    EXPECT_EQ(w.state().frames.current(), -1);
    EXPECT_EQ(w.state().playIndex, -1);
    EXPECT_FALSE(w.state().tmrplay.enabled);
    EXPECT_TRUE(w.state().tmrbox.enabled);
    EXPECT_TRUE(w.state().tmrFlash.enabled);
    EXPECT_EQ(w.state().lblPreviewColour, 0x000000u);
    EXPECT_EQ(w.state().cursorCell, 0);
    EXPECT_EQ(w.state().editorFocused, 0);
    EXPECT_EQ(w.state().dragFrom, -1);
    EXPECT_TRUE(started.dialogs.messages.empty());
}

TEST(StartUp, DrawsNoBorderUntilTheEditorHasTheFocus) {
    StartedWindow started;
    MainWindow& w = started.window;
    // The timer already runs after start-up while the editor lacks the focus, so ticks do arrive
    // in this state; the test sends two by hand.
    w.tmrbox_Timer();
    w.tmrbox_Timer();
    EXPECT_EQ(w.state().cellBorder, (std::array<int, kCellCount>{}));
}

}  // namespace
}  // namespace gly::testing
