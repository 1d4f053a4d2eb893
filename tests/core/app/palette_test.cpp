// Palette clicks and the pulse of the "PREVIEW" label.

#include <gtest/gtest.h>

#include "fakes.h"
#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

// Box numbers count from 0 while the colour codes in a name count from 1, so box 0 writes ^1, box
// 1 writes ^2 and box 3 writes ^4.
constexpr int kRed = 0, kGreen = 1, kBlue = 3;

TEST(Palette, RecoloursTheRunFromTheCursorCell) {
    struct Case {
        const char* what;
        std::string name;
        int cursor;
        int box;
        std::string result;
    };
    // The run goes right from the cursor over cells of one colour. In the first case the a before
    // cell 1 stays white and gets no code, while b and c turn red. In the second, blue stops at b,
    // which already has colour 2.
    const std::vector<Case> cases = {
        {"white abc from cell 1 in red", "abc", 1, kRed, "a^1bc"},
        {"the run stops at another colour", "a^2b^7c", 0, kBlue, "^4a^2b^7c"},
        {"the colour it has changes nothing", "^1abc", 1, kRed, "^1abc"},
        {"cursor on cell 15 changes only it", "ABCDEFGHIJKLMNOP", 15, kGreen, "ABCDEFGHIJKLMNO^2P"},
        {"past the name only empty cells change", "ab", 2, kRed, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so no colour or cursor is carried over from the one before.
        StartedWindow started;
        MainWindow& w = started.window;
        w.userEditsName(c.name);
        w.Label6_Click(c.cursor);
        w.picolor_Click(c.box);
        EXPECT_EQ(w.state().txtNamestring.get(), c.result);
        // These hold even where the name stays the same: a click on a box still picks its colour
        // and gives the cells the focus.
        EXPECT_EQ(w.state().colpreview, c.box);
        EXPECT_EQ(w.state().focus, Control::Picture1);
        EXPECT_EQ(w.state().editorFocused, 1);
    }
}

TEST(Palette, WritesTheNewColoursIntoTheCurrentFrame) {
    StartedWindow started;
    MainWindow& w = started.window;
    started.makeFrames({"abc"});
    w.makeFrameCurrent(0);
    w.Label6_Click(0);
    w.picolor_Click(kBlue);
    // The entry at index 0 is numbered 1.
    EXPECT_EQ(w.state().frames.entries()[0], MakeFrameEntry(1, "^4abc"));
}

TEST(Pulse, StepsThroughFifteenGreysWhilePlayingAndIsBlackWhenIdle) {
    StartedWindow started;
    MainWindow& w = started.window;
    w.tmrFlash_Timer();
    EXPECT_EQ(w.state().lblPreviewColour, 0x000000u);
    started.makeFrames({"a"});
    w.cmdplay_Click();
    std::vector<Rgb> seen;
    // The play timer is not ticked here, so the preview stays on its one frame for all fifteen
    // steps.
    for (int tick = 0; tick < 15; ++tick) {
        w.tmrFlash_Timer();
        seen.push_back(w.state().lblPreviewColour);
    }
    const std::vector<Rgb> cycle = {0x444444, 0x848484, 0xC4C4C4, 0xE4E4E4, 0xFAFAFA,
                                    0xFBFBFB, 0xFCFCFC, 0xFDFDFD, 0xFEFEFE, 0xFFFFFF,
                                    0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
    EXPECT_EQ(seen, cycle);
    w.tmrplay_Timer();  // the one frame was shown: playback ends
    w.tmrFlash_Timer();
    EXPECT_EQ(w.state().lblPreviewColour, 0x000000u);
}

}  // namespace
}  // namespace gly::testing
