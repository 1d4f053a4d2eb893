// The exported script: its lines, byte for byte, and the names the console
// would not read back unchanged.

#include <gtest/gtest.h>

#include "file_helpers.h"
#include "files/game_console.h"
#include "files/script_export.h"
#include "files/text_file.h"
#include "test_data.h"

namespace gly::testing {
namespace {

// Times belong to entries by position, so the second case gives three of each. The lines are
// compared as the bytes a text file would hold, line ends included.
TEST(BuildScript, WritesTheGoldenScripts) {
    struct Case {
        std::vector<std::string> entries;
        std::vector<TimeSlot> times;
        std::string golden;
    };
    const std::vector<Case> cases = {
        {{}, {}, "script_empty.cfg"},
        {{" 1  :- ^1abc", " 2  :- x:- ^2y", " 3  :- a;b"},
         {50, 50, 12.5},
         "script_three_frames.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_EQ(textFileBytes(BuildScript(c.entries, c.times, "p", FileNameCase::Counts)),
                  fileBytes(testData(c.golden)));
    }
}

// The bind line comes last even when there are no entries, so back() finds it. Only the case of
// the file's name depends on the last argument.
TEST(BuildScript, TheBindLineNamesTheFileAsTheSystemFindsIt) {
    EXPECT_EQ(BuildScript({}, {}, "p", FileNameCase::Counts).back(), "bind p \"exec name.cfg\"");
    EXPECT_EQ(BuildScript({}, {}, "k", FileNameCase::Ignored).back(), "bind k \"exec Name.cfg\"");
}

TEST(BuildScript, ASlotWithoutTimeWaitsZeroAndTimesAreWrittenAsStored) {
    const std::vector<TimeSlot> times = {std::nullopt, 1, 0.5};
    const auto lines = BuildScript(entriesOf({"a", "b", "c"}), times, "p");
    // The first name stands at index 4, after the lines that open the script. An empty slot still
    // gets a wait, of 0, and a half is written without its leading zero.
    EXPECT_EQ(lines[4], "set name a;wait  0");
    EXPECT_EQ(lines[5], "set name b;wait  1");
    EXPECT_EQ(lines[6], "set name c;wait  .5");
}

TEST(BuildScript, QuotesNamesTheConsoleWouldNotReadBackUnchanged) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"^1Red^7Baron", "^1Red^7Baron"},
        {"a b", "a b"},
        {"a/b*c", "a/b*c"},
        {"~!@#$%", "~!@#$%"},
        {"a;b", "\"a;b\""},
        {"a//b", "\"a//b\""},
        {"a/*b", "\"a/*b\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"two  blanks", "\"two  blanks\""},
        {"\xe9t\xe9", "\"\xe9t\xe9\""},
        {"\x7f", "\x7f"},
        {"tab\there", "\"tab\there\""},
        {"", "\"\""},
    };
    for (const auto& [name, written] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(consoleName(name), written);
    }
}

}  // namespace
}  // namespace gly::testing
