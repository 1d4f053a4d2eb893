// How the frame list shows a frame, and the looping preview.

#include <gtest/gtest.h>

#include "fakes.h"
#include "frames/frame_row.h"
#include "name/palette.h"

namespace gly {

// Lets GoogleTest print a run as its text and colour in a failure. It stands in gly, beside
// ColouredRun, since argument-dependent lookup would not find it in the nested test namespace.
std::ostream& operator<<(std::ostream& os, const ColouredRun& run) {
    return os << '[' << run.text << ' ' << run.colour << ']';
}

namespace testing {
namespace {

using Runs = std::vector<ColouredRun>;

TEST(FrameRow, DrawsTheNameInTheGamesColoursAfterTheNumber) {
    struct Case {
        const char* entry;
        Runs runs;
        bool marked;
    };
    const std::vector<Case> cases = {
        {" 1  :- ", {{" 1  :- "}}, false},  // a frame just added
        {" 2  :- ab", {{" 2  :- "}, {"ab", kWhite}}, false},
        {" 3  :- ^1a^2b", {{" 3  :- "}, {"a", 0}, {"b", 1}}, false},
        {" 4  :- ^3y^7w", {{" 4  :- "}, {"y", 2}, {"w", kWhite}}, false},
        {" 5  :- ^0x", {{" 5  :- "}, {"x", kWhite}}, true},  // the game drops black
        {" 6  :- ab^", {{" 6  :- "}, {"ab", kWhite}}, true},
        {"raw", {{"raw", kWhite}}, false},
    };
    for (const Case& c : cases) {
        const FrameRow row = frameRow(c.entry, false, {});
        EXPECT_EQ(row.runs, c.runs) << c.entry;
        EXPECT_EQ(row.marked, c.marked) << c.entry;
        EXPECT_EQ(row.marked, !row.findings.empty()) << c.entry;
        // Raw display keeps number, codes and name in one run without a colour, yet marks the same
        // frames.
        const FrameRow raw = frameRow(c.entry, true, {});
        EXPECT_EQ(raw.runs, Runs{{c.entry}}) << c.entry;
        EXPECT_EQ(raw.marked, c.marked) << c.entry;
    }
}

TEST(LoopPreview, PlaysUntilPlayOrEscapeAndBlocksInsertingMeanwhile) {
    StartedWindow app;
    app.makeFrames({"a", "b"});
    MainWindow& w = app.window;
    w.mnuloop_Click();
    w.cmdplay_Click();
    // Play starts at frame 0, so five ticks over two frames go 1, 0, 1, 0, 1.
    for (int tick = 0; tick < 5; ++tick) w.tmrplay_Timer();
    EXPECT_EQ(w.state().playIndex, 1);
    EXPECT_TRUE(w.state().tmrplay.enabled);
    w.cmdAddframe_Click();
    w.cmdcopy_Click();
    w.fxapply_Click();
    EXPECT_EQ(w.frameCount(), 2);
    // With the loop on, a second Play stops the preview; with it off, as further down, a second
    // Play starts again at frame 0.
    w.cmdplay_Click();
    EXPECT_EQ(w.state().playIndex, -1);
    EXPECT_FALSE(w.state().tmrplay.enabled);
    w.cmdplay_Click();
    w.userPressesEscape();
    EXPECT_FALSE(w.loopPlaying());
    w.mnuloop_Click();
    w.cmdplay_Click();
    w.cmdplay_Click();
    EXPECT_EQ(w.state().playIndex, 0) << "without the loop, Play starts again";
    // Without the loop the first tick reaches frame 1 and the second runs past the last frame,
    // which ends the preview.
    w.tmrplay_Timer();
    w.tmrplay_Timer();
    EXPECT_EQ(w.state().playIndex, -1);
}

}  // namespace
}  // namespace testing
}  // namespace gly
