// Entry texts of the frame list: the number, the separator and the name.

#include "frames/frame_entry.h"

#include <gtest/gtest.h>

namespace gly::testing {
namespace {

TEST(FrameEntry, BuildsAndReadsEntries) {
    EXPECT_EQ(MakeFrameEntry(1, ""), " 1  :- ");
    EXPECT_EQ(MakeFrameEntry(12, "^1ab"), " 12  :- ^1ab");
    EXPECT_EQ(FrameEntryToName(" 3  :- a :- b"), "b");
    EXPECT_EQ(FrameEntryToName("abc"), "abc");
    EXPECT_EQ(FrameEntryToName(" 1  :- "), "");
}

}  // namespace
}  // namespace gly::testing
