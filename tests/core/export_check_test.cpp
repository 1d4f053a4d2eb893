// The summary the export shows when the game would change frames.

#include <gtest/gtest.h>

#include "files/export_check.h"
#include "files/script_export.h"
#include "frames/frame_entry.h"

namespace gly {
namespace {

std::vector<std::string> entriesOf(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < names.size(); ++i) entries.push_back(MakeFrameEntry(int(i) + 1, names[i]));
    return entries;
}

TEST(ExportCheck, IsQuietWhenAllIsWell) {
    EXPECT_EQ(exportCheckSummary(entriesOf({"^1abc", "a b", "x"}), 200), std::nullopt);
    EXPECT_EQ(exportCheckSummary({}, 100), std::nullopt);
}

TEST(ExportCheck, SumsUpTheFramesByRule) {
    const auto summary =
        exportCheckSummary(entriesOf({"ok", "^0a", "b^", "^8c", "d", "^0e", "^0f", "^0g", "^0h", "^0i"}), 300);
    ASSERT_TRUE(summary);
    EXPECT_EQ(*summary,
              "The game will show 8 of 10 frames differently:\n"
              "- a caret at the end is dropped (frame 3)\n"
              "- black colour codes are removed (frames 2, 4, 6, 7, 8 and 2 more)\n"
              "\nThe script was written as it is.");
}

TEST(ExportCheck, WarnsAboutTheConsoleBuffer) {
    const auto nearlyFull = exportCheckSummary(entriesOf({"a"}), kConsoleNearlyFullBytes + 1);
    ASSERT_TRUE(nearlyFull);
    EXPECT_NE(nearlyFull->find("key presses can be lost"), std::string::npos);
    const auto over = exportCheckSummary(entriesOf({"a"}), kConsoleBufferBytes);
    ASSERT_TRUE(over);
    EXPECT_NE(over->find("will not run it"), std::string::npos);
}

}  // namespace
}  // namespace gly
