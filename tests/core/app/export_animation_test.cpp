// Export Animation...: the file chosen, the picture written through the
// painter and encoder ports, and the message or failure told.

#include <gtest/gtest.h>

#include <memory>

#include "box_painter.h"
#include "files/animation.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Keeps the animation it is given and writes a fixed text for it.
class KeepingEncoder : public AnimationEncoder {
  public:
    // A copy of the last animation passed to encode, for tests that check sizes, pictures and
    // colours.
    IndexedAnimation kept;
    // When set, encode returns this text as its failure and makes no bytes.
    std::optional<std::string> failure;
    // With a single format on offer, the save box lists a single filter.
    std::vector<AnimationFormat> formats() const override { return {AnimationFormat::Gif}; }
    // The animation is kept before the failure is looked at, so it can be examined either way. The
    // text returned on success is 11 bytes long, the size the success message must report.
    Outcome<std::string> encode(const IndexedAnimation& animation, AnimationFormat) override {
        kept = animation;
        if (failure)
            return Failure{*failure};
        return std::string("GIF89a-made");
    }
};

// Runs a second window on the ports of the one in app, with the painter and encoder replaced. Both
// windows share app's dialogs, so answers are queued and messages read there, while frames must go
// into this fixture's own window.
class ExportAnimationTest : public ::testing::Test {
  protected:
    ExportAnimationTest() {
        Ports ports = app.window.ports();
        ports.painter = &painter;
        ports.encoder = &encoder;
        window = std::make_unique<MainWindow>(ports);
        window->Form_Load();
        window->mnugameview_Click();  // the scoreboard row's cells, as without the Game View
    }
    // Hides the need for numbered entries: names {"a", "b"} become " 1  :- a" and " 2  :- b".
    // StartedWindow::makeFrames would fill app's window and not the one under test.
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
    // Declared last so that it is destroyed first, while the painter and encoder its ports point
    // to still exist.
    std::unique_ptr<MainWindow> window;
};

// The name is chosen without an extension and the file gets ".gif". Frame 2 lasts 1 hundredth,
// below the 2 that browsers can show, so it is merged away and three frames give two pictures.
TEST_F(ExportAnimationTest, WritesTheChosenFileAndTellsItsSize) {
    makeFrames({"^1a", "^2b", "c"}, {50, 1, 50});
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
    // One painting for each picture written: the merged frame is not painted.
    EXPECT_EQ(painter.painted, 2);
}

// Covers two points of failure: the encoder, which must fail before the old file is touched, and
// then the write itself.
TEST_F(ExportAnimationTest, AFailureIsToldAndLeavesTheFileAsItWas) {
    makeFrames({"a"}, {50});
    writeBytes(file("old.gif"), "old");
    encoder.failure = "The animated picture could not be made: out of memory.";
    window->exportAnimation(file("old.gif"), AnimationFormat::Gif);
    EXPECT_EQ(app.dialogs.messages, oneMessage(*encoder.failure));
    EXPECT_EQ(fileBytes(file("old.gif")), "old");

    app.dialogs.messages.clear();
    encoder.failure.reset();
    // A directory already holding the target name makes the write fail even though encoding now
    // succeeds.
    fs::create_directory(file("taken.gif"));
    window->exportAnimation(file("taken.gif"), AnimationFormat::Gif);
    ASSERT_EQ(app.dialogs.messages.size(), 1U);
    EXPECT_TRUE(app.dialogs.messages[0].text.starts_with("The file " + file("taken.gif").string() +
                                                         " could not be written"))
        << app.dialogs.messages[0].text;
}

// The empty list is refused before the save box opens, which is why no filter was recorded. With
// frames but no queued answer the box counts as cancelled, which gives no message. The paint count
// of 0 shows that painting waits until a file is chosen.
TEST_F(ExportAnimationTest, AnEmptyListOrACancelledBoxWritesNothing) {
    window->mnuexportanimation_Click();
    EXPECT_EQ(app.dialogs.messages, oneMessage("There are no frames to show in a picture."));
    EXPECT_TRUE(app.dialogs.saveFilters.empty());
    makeFrames({"a"}, {50});
    app.dialogs.messages.clear();
    window->mnuexportanimation_Click();  // no answer: cancelled
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_EQ(painter.painted, 0);
}

TEST_F(ExportAnimationTest, WhileTheGameViewIsShownEachPictureIsItsLine) {
    // The constructor's click switched the Game View off; this one switches it on again.
    window->mnugameview_Click();
    window->userChoosesGamePlace(1);  // the chat line
    window->userChoosesGameZoom(2);   // 3x
    makeFrames({"^1ab", std::string(30, 'c')}, {50, 50});
    window->exportAnimation(file("game.gif"), AnimationFormat::Gif);
    // The widest line sets the size for the whole animation: the 30 characters are laid out
    // separately here and scaled by 3, and the shorter "^1ab" picture has to match that size too.
    const GameTextLine longest =
        layOutGameText(std::string(30, 'c'), GamePlace::Chat, GameNameRules::Codes::AnyByte);
    EXPECT_EQ(encoder.kept.width, longest.width * 3) << "every picture as large as the largest";
    EXPECT_EQ(encoder.kept.height, longest.height * 3);
    ASSERT_EQ(encoder.kept.pictures.size(), 2U);
    // A GIF colour table holds no more than 256 entries.
    EXPECT_LE(encoder.kept.colours.size(), 256U);
    ASSERT_EQ(app.dialogs.messages.size(), 1U);
    EXPECT_TRUE(app.dialogs.messages[0].text.ends_with(
        "\r\rDrawn as the Game View draws the chat line at 3x. " + window->state().gameGlyphsNote))
        << app.dialogs.messages[0].text;
}

}  // namespace
}  // namespace gly::testing
