// The summary the export shows when the game would change frames.

#include <gtest/gtest.h>

#include "files/export_check.h"
#include "files/game_console.h"
#include "files/script_export.h"
#include "files_fixture.h"
#include "frames/frame_entry.h"

namespace gly {
namespace {

// Numbers the entries from 1, the same numbering the summary uses when it names frames.
std::vector<std::string> entriesOf(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back(MakeFrameEntry(int(i) + 1, names[i]));
    return entries;
}

// More times than any list here that uses it has frames, so these tests also rely on the surplus
// times being ignored.
const std::vector<TimeSlot> kFifties(20, 50.0);

// Nothing to report is nullopt, not an empty text, and that holds for an export with no frames at
// all.
TEST(ExportCheck, IsQuietWhenAllIsWell) {
    EXPECT_EQ(exportCheckSummary(entriesOf({"^1abc", "a b", "x"}), kFifties, 200), std::nullopt);
    EXPECT_EQ(exportCheckSummary({}, {}, 100), std::nullopt);
}

TEST(ExportCheck, SumsUpTheFramesByRule) {
    // Only "ok" and "d" pass. Frame 3 ends in a caret, and seven frames hold ^0 or ^8: 2, 4, 6, 7,
    // 8, 9 and 10. That makes 1 + 7 = 8 of 10. A rule lists five frame numbers at most here, so 9
    // and 10 become "2 more".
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
    // One byte past the nearly full mark, yet still below the buffer's size, must give the milder
    // warning.
    const auto nearlyFull = exportCheckSummary(entriesOf({"a"}), kFifties,
                                               consoleNearlyFullBytes(kConsoleBufferBytes) + 1);
    ASSERT_TRUE(nearlyFull);
    EXPECT_NE(nearlyFull->find("key presses can be lost"), std::string::npos);
    // A script exactly as large as the buffer is already too large to run.
    const auto over = exportCheckSummary(entriesOf({"a"}), kFifties, kConsoleBufferBytes);
    ASSERT_TRUE(over);
    EXPECT_NE(over->find("will not run it"), std::string::npos);
}

TEST(ExportCheck, SaysWhatTheGameMakesOfLongNamesAndOddTimes) {
    // 254 and 255 bytes stand on either side of the limit for an emptied name, so frame 1 is only
    // cut while frame 2 also falls under the second rule.
    const std::string emptied(255, 'n');
    std::string manyWords;
    // Thirty times eleven bytes, less the last blank, gives 329 bytes. Frame 5 is past 255 too,
    // but being made of many words it loses its later words instead of becoming empty.
    for (int i = 0; i < 30; ++i) manyWords += "abcdefghij ";
    manyWords.pop_back();
    // The missing time in frame 3 is reported with those below 3. Frame 6, at 2.5, breaks both
    // time rules and is listed under each; the example quotes 12.5, the first time with a
    // fraction.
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

using ExportOfTimes = testing::FilesTest;

// A time too large for a double, typed or loaded, is a time the game cannot
// wait: the export refuses it instead of writing "wait  0".
TEST_F(ExportOfTimes, ATimeTooLargeForADoubleRefusesTheExport) {
    const std::string refusal =
        "Frame 1 holds a time the game cannot wait: below 0, above 2147483647 or not a number. "
        "Nothing was exported.";
    // Taken from the window's own game folder, so the last check looks where the export would have
    // written.
    const std::filesystem::path script = scriptPath(window.state().gameDir);
    // Typed, it never reaches the frame: the time field refuses it.
    window.cmdAddframe_Click();
    const std::string timeBefore = window.state().txttime.get();
    window.userEditsTime("1e309");
    EXPECT_EQ(window.state().txttime.get(), timeBefore);

    // Loading brings in the time that the field would not take, which leaves the export as the
    // last place to stop it.
    testing::writeBytes(folder() / "huge.gly",
                        "GLY-Frameset file\r\n 1 \r\n 1  :- a\r\n 1e309 \r\n\r\n\r\n");
    loadAs("huge.gly");
    // Drops whatever was shown before, so that the comparison sees the export's messages alone.
    app.dialogs.messages.clear();
    window.mnufileexport_Click();
    EXPECT_EQ(app.dialogs.messages, testing::oneMessage(refusal));
    EXPECT_FALSE(std::filesystem::exists(script));
}

}  // namespace
}  // namespace gly
