// The animated picture's plan, its pictures and the message that tells
// what was written.

#include "files/animation.h"

#include <gtest/gtest.h>

#include "box_painter.h"

namespace gly {
// Must stand in the namespace of PlannedPicture, where GoogleTest finds it by argument-dependent
// lookup when a comparison fails.
void PrintTo(const PlannedPicture& p, std::ostream* os) {
    *os << "{frame " << p.frame << ", " << p.delay << "/100 s}";
}
}  // namespace gly

namespace gly::testing {
namespace {

AnimationPlan planOf(const std::vector<TimeSlot>& times) {
    return planAnimation(times, static_cast<int>(times.size()));
}

// A time counts steps of 5 ms, so 50 is 250 ms or 25 hundredths. Delays come from rounded running
// totals, not from rounding each frame alone, so errors do not add up.
TEST(PlanAnimation, HoldsEachFrameAsLongAsThePreviewAndMergesShortOnes) {
    struct Case {
        std::string what;
        std::vector<TimeSlot> times;
        std::vector<PlannedPicture> pictures;
        int merged;
        bool lengthened;
    };
    // In the third case the frames end at 5, 20, 25 and 275 ms, rounded to 1, 2, 3 and 28
    // hundredths. Frame 0 is too short alone and joins frame 1 for 2 hundredths; frame 2 joins
    // frame 3 for 28 - 2 = 26. When joined frames are equally long, as in the second case, the
    // first one is shown.
    const std::vector<Case> cases = {
        {"times of 5 ms steps in hundredths", {50, 100, 10}, {{0, 25}, {1, 50}, {2, 5}}, 0, false},
        {"hundredths carried so the loop keeps its length",
         {3, 3, 3},  // 15 ms each: 2 hundredths, then 3 for the last two
         {{0, 2}, {1, 3}},
         1,
         false},
        {"short frames merged, showing the one held longest",
         {1, 3, 1, 50},  // 5, 15, 5 and 250 ms
         {{1, 2}, {3, 26}},
         2,
         false},
        {"a short last frame lengthened",
         {2.5, 2.5, 2.5, 2.5},  // 12 ms each (half to even): 1, 2, 4 and 5 hundredths
         {{0, 2}, {2, 2}, {3, 2}},
         1,
         true},
        {"a short last picture lengthened", {50, 0, 1}, {{0, 25}, {2, 2}}, 1, true},
        {"no time counts as 0", {std::nullopt, 10}, {{1, 5}}, 1, false},
        {"the preview's longest time", {1e9}, {{0, 6554}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnimationPlan plan = planOf(c.times);
        EXPECT_EQ(plan.pictures, c.pictures);
        EXPECT_EQ(plan.mergedFrames, c.merged);
        EXPECT_EQ(plan.lengthened, c.lengthened);
    }
}

TEST(PaintAnimation, StoresEachPictureAsThePartThatChanged) {
    BoxPainter painter;
    const AnimationPlan plan = planOf({50, 50, 50});
    const IndexedAnimation animation = paintAnimation(plan, {"^1ab", "^1a^2b", "^1a^2b"}, painter);
    // The order matters, since pixels hold indexes into this list: 0 is the fill, 2 red and 3
    // green.
    EXPECT_EQ(animation.colours,
              (std::vector<Rgb>{kRowFill, kRowLine, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                0x00FFFF, 0xFF00FF, 0xFFFFFF, 0x000000}));
    ASSERT_EQ(animation.pictures.size(), 3U);
    const IndexedPicture& first = animation.pictures[0];
    EXPECT_EQ(std::tuple(first.left, first.top, first.width, first.height),
              std::tuple(0, 0, kRowWidth, kRowHeight));
    const CellBox a = cellBox(0);
    // Pixels run row by row, so a position is y times the width plus x; the first picture covers
    // the whole row, which makes kRowWidth the right width.
    EXPECT_EQ(first.pixels[a.top * kRowWidth + a.left], 2);  // red
    EXPECT_EQ(first.pixels[0], 0);                           // the row's fill
    // Only the second cell turned green.
    const CellBox b = cellBox(1);
    const IndexedPicture& second = animation.pictures[1];
    EXPECT_EQ(std::tuple(second.left, second.top, second.width, second.height),
              std::tuple(b.left, b.top, b.width, b.height));
    // BoxPainter fills the whole cell, so the changed part is exactly its box and each pixel in it
    // is green.
    EXPECT_EQ(second.pixels, std::vector<std::uint8_t>(b.width * b.height, 3));
    EXPECT_EQ(second.delay, 25);
    // Nothing changed: one pixel as it was.
    EXPECT_EQ(animation.pictures[2].pixels.size(), 1U);
}

// Five frames of 5 ms end at 1, 1, 2, 2 and 3 hundredths. The first three make one picture of 2;
// the last two have only 1 left and are lengthened. Two pictures from five frames means 3 merged.
TEST(AnimationMessage, SaysWhatWasMergedAndTheSize) {
    EXPECT_EQ(animationMessage(planOf({50}), "name.gif", 1234),
              "1 picture written to name.gif: 1234 bytes, showing in a loop.");
    EXPECT_EQ(animationMessage(planOf({1, 1, 1, 1, 1}), "a.gif", 99),
              "2 pictures written to a.gif: 99 bytes, showing in a loop.\r\r3 frames were merged "
              "with the frames next to them: browsers show no picture for less than 2 hundredths "
              "of a second.\r\rThe last picture was lengthened to 2 hundredths of a second.");
}

}  // namespace
}  // namespace gly::testing
