// The summary the export shows when the game would change frames.

#include <gtest/gtest.h>

#include "files/export_check.h"
#include "files/game_console.h"
#include "files/script_export.h"
#include "file_helpers.h"
#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

// More times than any test here has frames; the surplus slots must not add to a summary.
const std::vector<TimeSlot> kFifties(20, 50.0);

TEST(ExportCheck, IsQuietWhenAllIsWell) {
    // The last argument is the script's size in bytes, here far too small to trouble the console
    // buffer.
    EXPECT_EQ(exportCheckSummary(entriesOf({"^1abc", "a b", "x"}), kFifties, 200), std::nullopt);
    EXPECT_EQ(exportCheckSummary({}, {}, 100), std::nullopt);
}

TEST(ExportCheck, SumsUpTheFramesByRule) {
    const auto summary = exportCheckSummary(
        entriesOf({"ok", "^0a", "b^", "^8c", "d", "^0e", "^0f", "^0g", "^0h", "^0i"}), kFifties,
        300);
    ASSERT_TRUE(summary);
    EXPECT_EQ(*summary,
              "The game will show 8 of 10 frames differently:\n"
              "- a caret at the end is dropped (frame 3)\n"
              "- black colour codes are removed (frames 2, 4, 6, 7, 8 and 2 more)\n"
              "\nThe script was written as it is.");
}

TEST(ExportCheck, WarnsAboutTheConsoleBuffer) {
    // One byte above the threshold brings the milder warning; a script as large as the whole
    // buffer brings the stronger one.
    const auto nearlyFull = exportCheckSummary(entriesOf({"a"}), kFifties,
                                               consoleNearlyFullBytes(kConsoleBufferBytes) + 1);
    ASSERT_TRUE(nearlyFull);
    EXPECT_NE(nearlyFull->find("key presses can be lost"), std::string::npos);
    const auto over = exportCheckSummary(entriesOf({"a"}), kFifties, kConsoleBufferBytes);
    ASSERT_TRUE(over);
    EXPECT_NE(over->find("will not run it"), std::string::npos);
}

TEST(ExportCheck, SaysWhatTheGameMakesOfLongNamesAndOddTimes) {
    // Frame 1 with 254 bytes and frame 2 with 255 sit on either side of the limit at which a name
    // becomes empty.
    const std::string emptied(255, 'n');
    std::string manyWords;
    // Thirty words of 11 bytes less the last space make 329 bytes. Frame 5 is still not reported
    // as emptied, because the set command has already dropped the words past byte 254.
    for (int i = 0; i < 30; ++i) manyWords += "abcdefghij ";
    manyWords.pop_back();
    // An empty slot counts as a time below 3, so frame 3 is listed with the 2 and the 2.5. Frame 6
    // breaks both time rules and appears under each.
    const std::vector<TimeSlot> times = {50, 2, std::nullopt, 12.5, 50, 2.5};
    const auto summary = exportCheckSummary(
        entriesOf({std::string(254, 'n'), emptied, "a", "b", manyWords, "c"}), times, 900);
    ASSERT_TRUE(summary);
    EXPECT_EQ(*summary,
              "The game will show 3 of 6 frames differently:\n"
              "- longer than 35 bytes: the end is cut (frames 1, 2 and 5)\n"
              "- a name of 255 bytes or more becomes an empty name in RTCW and Enemy Territory "
              "(frame 2)\n"
              "- the game's set command drops the words of a name past its 254th byte (frame 5)\n"
              "\nThe game will wait otherwise:\n"
              "- times below 3 change the name faster than the window allows: at 0 or 1 the game "
              "may never send a name, and quick changes can get the player kicked for flooding "
              "(frames 2, 3 and 6)\n"
              "- the game waits whole steps only and drops a time's fraction (12.5 waits 12) "
              "(frames 4 and 6)\n"
              "\nThe script was written as it is.");
}

}  // namespace
}  // namespace gly::testing
