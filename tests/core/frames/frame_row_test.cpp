// How the frame list shows a frame.

#include <gtest/gtest.h>

#include "frames/frame_row.h"
#include "name/palette.h"

namespace gly {

// Shows a run in a failed comparison as, say, [a 0]; GoogleTest would otherwise fall back to
// printing the object's bytes. It has to be in ColouredRun's own namespace to be found.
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
    // For ^1 to ^3 the colour is the digit less one, so ^1 gives 0 and ^3 gives 2. The number part
    // names no colour and so compares with ColouredRun's default.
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
        SCOPED_TRACE(c.entry);
        const FrameRow row = frameRow(c.entry, false, {});
        EXPECT_EQ(row.runs, c.runs);
        EXPECT_EQ(row.marked, c.marked);
        // A mark without a finding, or a finding without a mark, fails here.
        EXPECT_EQ(row.marked, !row.findings.empty());
        const FrameRow raw = frameRow(c.entry, true, {});
        EXPECT_EQ(raw.runs, Runs{{c.entry}});
        EXPECT_EQ(raw.marked, c.marked);
    }
}

}  // namespace
}  // namespace testing
}  // namespace gly
