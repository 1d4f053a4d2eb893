// The frameset file: what a save refuses, and the largest frameset loading
// back whole.

#include <gtest/gtest.h>

#include "file_helpers.h"
#include "files/frameset.h"
#include "files/text_file.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

TEST(FramesetSave, RefusesEntriesItCouldNotLoadBack) {
    TempFolder folder;
    const fs::path path = folder.path() / "out.gly";
    const std::string longest(kLongestLineBytes, 'x');
    struct Case {
        std::vector<std::string> entries;
        std::string refusal;
    };
    // Frames are counted from 1, and one bad entry refuses the whole save even when those before
    // it are good. The second case is one byte over the limit; the test below saves entries of
    // exactly the limit.
    const std::vector<Case> cases = {
        {{"a", "b\nc"}, "Frame 2 holds a line break"},
        {{longest + "y"}, "Frame 1 is longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(failureOf(SaveFrameset(path, c.entries, {})),
                  c.refusal + ", which a frameset file cannot keep. Nothing was saved.");
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST(FramesetSave, TheLargestFramesetLoadsBack) {
    TempFolder folder;
    const fs::path path = folder.path() / "largest.gly";
    const std::vector<std::string> entries(kMaxFrames, std::string(kLongestLineBytes, 'x'));
    // Just under the largest double and with 15 significant digits, so each time is long as text
    // and must still load back equal.
    const std::vector<TimeSlot> times(kMaxFrames, 1.79769313486231e308);
    ASSERT_EQ(failureOf(SaveFrameset(path, entries, times)), std::nullopt);
    // Ties the limits together: raising kMaxFrames or kLongestLineBytes may need a larger
    // kLargestFileBytes.
    EXPECT_LE(fs::file_size(path), kLargestFileBytes);
    const Outcome<Frameset> loaded = LoadFrameset(path);
    ASSERT_EQ(failureOf(loaded), std::nullopt);
    EXPECT_EQ(loaded->entries, entries);
    EXPECT_EQ(loaded->times, times);
}

}  // namespace
}  // namespace gly::testing
