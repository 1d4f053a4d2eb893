/*
 * Writes and reads small files in a temporary folder, comparing lines on one side with raw bytes
 * on the other. Reading must accept CRLF and bare LF; writing must put CRLF after each line and
 * replace what the file held. A failure comes back as a sentence in an optional that is empty on
 * success, and a failed write must leave the folder as it was.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "files/text_file.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

TEST(TextFile, ReadsLinesWhateverTheirEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // One \r directly before the \n belongs to the line end, so "x\r\r\n" gives the line "x\r". A
    // final line end opens no further line: "a\r\nb\r\n" is two lines, not three.
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"", {}},
        {"\r\n\r\n", {"", ""}},
        {"x\r\r\n", {"x\r"}},
        {"\xe9\x01, \"q\"  \r\n", {"\xe9\x01, \"q\"  "}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        writeBytes(folder.path() / "in.txt", c.bytes);
        const ReadResult read = readLines(folder.path() / "in.txt");
        EXPECT_FALSE(read.error) << *read.error;
        EXPECT_EQ(read.lines, c.lines) << ::testing::PrintToString(c.bytes);
    }
}

TEST(TextFile, WritesEveryLineWithCrLfOverTheOldFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "out.txt";
    // At 28 bytes the old text outruns the 10 written below, so a tail left behind would show in
    // the byte comparison.
    writeBytes(path, "old content that is longer\r\n");
    EXPECT_EQ(writeLines(path, {"a", "", "\xe9 b"}), std::nullopt);
    EXPECT_EQ(fileBytes(path), "a\r\n\r\n\xe9 b\r\n");
    EXPECT_EQ(folderNames(folder.path()), std::vector<std::string>{"out.txt"});
}

TEST(TextFile, FailedWriteNamesFileAndReasonAndLeavesDiskAsItWas) {
    TempFolder folder;
    fs::create_directories(folder.path() / "taken");
    writeBytes(folder.path() / "taken" / "inside.txt", "kept\r\n");
    struct Case {
        fs::path path;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {folder.path() / "missing" / "out.txt", "No such file or directory"},
        {folder.path() / "taken", "Is a directory"},
    };
    for (const auto& c : cases) {
        const auto error = writeLines(c.path, {"new"});
        ASSERT_TRUE(error) << c.path;
        EXPECT_EQ(*error,
                  "The file " + c.path.string() + " could not be written: " + c.reason + ".");
        // This also proves that the absent folder of the first case is not created on the way.
        EXPECT_EQ(folderNames(folder.path()), std::vector<std::string>{"taken"});
        EXPECT_EQ(fileBytes(folder.path() / "taken" / "inside.txt"), "kept\r\n");
    }
}

TEST(TextFile, FailedReadNamesFileAndReason) {
    TempFolder folder;
    const ReadResult missing = readLines(folder.path() / "none.txt");
    EXPECT_EQ(missing.error, "The file " + (folder.path() / "none.txt").string() +
                                 " could not be read: No such file or directory.");
    EXPECT_TRUE(readLines(folder.path()).error);
}

}  // namespace
}  // namespace gly::testing
