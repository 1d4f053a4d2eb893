/*
 * Checks the way from a list of frame times to an animated GIF on disk, first step by step and
 * then through the window. planAnimation turns times into pictures with delays, paintAnimation
 * paints them and keeps only the rectangle that changed, animationMessage words the report, and
 * the export tests run these behind the menu command. No real drawing or encoding takes place:
 * BoxPainter fills flat boxes whose pixels can be predicted, and KeepingEncoder returns a fixed
 * text. The export fixture puts both into the window's ports before the window is built.
 */
#include "files/animation.h"

#include <gtest/gtest.h>

#include "files_fixture.h"

namespace gly {
// Has to stand in the namespace of PlannedPicture, because GoogleTest finds it by
// argument-dependent lookup when a comparison of plans fails.
void PrintTo(const PlannedPicture& p, std::ostream* os) {
    *os << "{frame " << p.frame << ", " << p.delay << "/100 s}";
}
}  // namespace gly

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Paints each visible cell as a filled box of its colour over the row's
// fill, so pictures differ exactly where the cells do.
class BoxPainter : public AnimationPainter {
  public:
    // Counts the calls, so a test can tell that merged frames are not painted and that a cancelled
    // export paints nothing.
    int painted = 0;
    void paint(const Cells& cells, std::span<std::uint32_t> pixels) override {
        ++painted;
        std::fill(pixels.begin(), pixels.end(), 0xFF000000 | kRowFill);
        for (int i = 0; i < kCellCount; ++i) {
            // An empty cell keeps the row's fill, so a cell that is emptied counts as a change
            // just as a recoloured one does.
            if (cells[i].text.empty())
                continue;
            const CellBox box = cellBox(i);
            for (int y = box.top; y < box.top + box.height; ++y)
                for (int x = box.left; x < box.left + box.width; ++x)
                    pixels[y * kRowWidth + x] = kPaletteRgb[cells[i].colour];
        }
    }
};

// Keeps the animation it is given and writes a fixed text for it.
class KeepingEncoder : public AnimationEncoder {
  public:
    IndexedAnimation kept;
    // When set, encode fails with this text; it stays set until a test resets it.
    std::optional<std::string> failure;
    std::vector<AnimationFormat> formats() const override { return {AnimationFormat::Gif}; }
    Outcome<std::string> encode(const IndexedAnimation& animation, AnimationFormat) override {
        kept = animation;
        if (failure)
            return Failure{*failure};
        return std::string("GIF89a-made");
    }
};

// Passes the number of times as the frame count, so each frame has a slot of its own, even if that
// slot holds no time.
AnimationPlan planOf(const std::vector<TimeSlot>& times) {
    return planAnimation(times, static_cast<int>(times.size()));
}

TEST(PlanAnimation, HoldsEachFrameAsLongAsThePreviewAndMergesShortOnes) {
    struct Case {
        std::string what;
        std::vector<TimeSlot> times;
        // Frame index and hundredths of a second. A merged picture shows the frame held longest,
        // and the earlier one on a tie: of four equal times, frames 0 and 1 share a picture that
        // shows frame 0.
        std::vector<PlannedPicture> pictures;
        // Frames without a picture of their own, which is the frame count less the picture count:
        // 4 frames in 2 pictures give 2.
        int merged;
        // Set when the time left at the end is under 2 hundredths and no later frame can take it:
        // {50, 0, 1} ends at 25, 25 and 26 hundredths, so the last picture has 1 and is raised to
        // 2.
        bool lengthened;
    };
    // The running end of each frame is rounded, not its single time, so rounding errors do not add
    // up. {3, 3, 3} ends at 15, 30 and 45 ms, rounded to 2, 3 and 5 hundredths, which gives shares
    // of 2, 1 and 2. A share below 2 is carried into the next frame, so the last two become one
    // picture of 3.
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
        const AnimationPlan plan = planOf(c.times);
        EXPECT_EQ(plan.pictures, c.pictures) << c.what;
        EXPECT_EQ(plan.mergedFrames, c.merged) << c.what;
        EXPECT_EQ(plan.lengthened, c.lengthened) << c.what;
    }
}

TEST(PaintAnimation, StoresEachPictureAsThePartThatChanged) {
    BoxPainter painter;
    const AnimationPlan plan = planOf({50, 50, 50});
    const IndexedAnimation animation = paintAnimation(plan, {"^1ab", "^1a^2b", "^1a^2b"}, painter);
    // The table starts with the two row colours, so a palette index is found 2 entries further on:
    // red is palette index 0 and entry 2, green is 1 and entry 3.
    EXPECT_EQ(animation.colours,
              (std::vector<Rgb>{kRowFill, kRowLine, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                0x00FFFF, 0xFF00FF, 0xFFFFFF, 0x000000}));
    ASSERT_EQ(animation.pictures.size(), 3U);
    // The first picture has nothing to differ from and must cover the whole row.
    const IndexedPicture& first = animation.pictures[0];
    EXPECT_EQ(std::tuple(first.left, first.top, first.width, first.height),
              std::tuple(0, 0, kRowWidth, kRowHeight));
    const CellBox a = cellBox(0);
    EXPECT_EQ(first.pixels[a.top * kRowWidth + a.left], 2);  // red
    EXPECT_EQ(first.pixels[0], 0);                           // the row's fill
    // Only the second cell turned green.
    const CellBox b = cellBox(1);
    const IndexedPicture& second = animation.pictures[1];
    EXPECT_EQ(std::tuple(second.left, second.top, second.width, second.height),
              std::tuple(b.left, b.top, b.width, b.height));
    EXPECT_EQ(second.pixels, std::vector<std::uint8_t>(b.width * b.height, 3));
    EXPECT_EQ(second.delay, 25);
    // Nothing changed: one pixel as it was.
    EXPECT_EQ(animation.pictures[2].pixels.size(), 1U);
}

TEST(AnimationMessage, SaysWhatWasMergedAndTheSize) {
    EXPECT_EQ(animationMessage(planOf({50}), "name.gif", 1234),
              "1 picture written to name.gif: 1234 bytes, showing in a loop.");
    // Ends at 5, 10, 15, 20 and 25 ms round to 1, 1, 2, 2 and 3 hundredths. The first three frames
    // fill one picture of 2, the last two have only 1 left, so 3 frames are merged and the last
    // picture is lengthened.
    EXPECT_EQ(animationMessage(planOf({1, 1, 1, 1, 1}), "a.gif", 99),
              "2 pictures written to a.gif: 99 bytes, showing in a loop.\r\r3 frames were merged "
              "with the frames next to them: browsers show no picture for less than 2 hundredths "
              "of a second.\r\rThe last picture was lengthened to 2 hundredths of a second.");
}

class ExportAnimationTest : public ::testing::Test {
  protected:
    // The window under test is a second one that shares the dialogs and the folder of `app`; only
    // the painter and the encoder are exchanged, and they must be in the ports before the window
    // is made from them.
    ExportAnimationTest() {
        Ports ports = app.window.ports();
        ports.painter = &painter;
        ports.encoder = &encoder;
        window = std::make_unique<MainWindow>(ports);
        window->Form_Load();
    }
    void makeFrames(const std::vector<std::string>& names, std::vector<TimeSlot> times) {
        std::vector<std::string> entries;
        for (size_t i = 0; i < names.size(); ++i)
            entries.push_back(" " + std::to_string(i + 1) + "  :- " + names[i]);
        window->takeFrames(entries, times);
    }
    fs::path file(const std::string& name) const { return app.folder.path() / name; }

    StartedWindow app;
    BoxPainter painter;
    KeepingEncoder encoder;
    // Declared last so that it is destroyed first, while the painter and encoder it points to
    // still exist.
    std::unique_ptr<MainWindow> window;
};

TEST_F(ExportAnimationTest, WritesTheChosenFileAndTellsItsSize) {
    makeFrames({"^1a", "^2b", "c"}, {50, 1, 50});
    // The chosen path has no extension; the export adds ".gif" from the chosen format.
    app.dialogs.filesToSave = {{file("demo"), 0}};
    window->mnuexportanimation_Click();
    EXPECT_EQ(app.dialogs.saveFilters, (std::vector<std::string>{"Animated GIF (*.gif)"}));
    EXPECT_EQ(fileBytes(file("demo.gif")), "GIF89a-made");
    EXPECT_EQ(app.dialogs.messages,
              (std::vector<Message>{
                  {"2 pictures written to demo.gif: 11 bytes, showing in a loop.\r\r1 frame was "
                   "merged with the frames next to them: browsers show no picture for less than "
                   "2 hundredths of a second.",
                   kAnimationTitle}}));
    // Three frames but two pictures: the 5 ms frame gets 1 hundredth and is merged into the one
    // after it, so it is never painted.
    EXPECT_EQ(painter.painted, 2);
}

TEST_F(ExportAnimationTest, AFailureIsToldAndLeavesTheFileAsItWas) {
    makeFrames({"a"}, {50});
    writeBytes(file("old.gif"), "old");
    // The encoder fails before anything is written, so the old bytes must survive and its text
    // must reach the user unchanged.
    encoder.failure = "The animated picture could not be made: out of memory.";
    window->exportAnimation(file("old.gif"), AnimationFormat::Gif);
    EXPECT_EQ(app.dialogs.messages, oneMessage(*encoder.failure));
    EXPECT_EQ(fileBytes(file("old.gif")), "old");

    app.dialogs.messages.clear();
    encoder.failure.reset();
    // A folder under the target's name makes the writing itself fail, now that the encoder
    // succeeds again.
    fs::create_directory(file("taken.gif"));
    window->exportAnimation(file("taken.gif"), AnimationFormat::Gif);
    ASSERT_EQ(app.dialogs.messages.size(), 1U);
    EXPECT_TRUE(app.dialogs.messages[0].text.starts_with("The file " + file("taken.gif").string() +
                                                         " could not be written"))
        << app.dialogs.messages[0].text;
}

TEST_F(ExportAnimationTest, AnEmptyListOrACancelledBoxWritesNothing) {
    window->mnuexportanimation_Click();
    EXPECT_EQ(app.dialogs.messages, oneMessage("There are no frames to show in a picture."));
    // The empty list is noticed before the save box opens, so no filters were ever offered.
    EXPECT_TRUE(app.dialogs.saveFilters.empty());
    makeFrames({"a"}, {50});
    app.dialogs.messages.clear();
    window->mnuexportanimation_Click();  // no answer: cancelled
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_EQ(painter.painted, 0);
}

}  // namespace
}  // namespace gly::testing
