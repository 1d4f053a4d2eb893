/*
 * Checks the reading and writing of line files against real files in a temporary folder. The tests
 * put down raw bytes, call readLines, readFirstLine or writeLines, and compare the lines or the
 * full failure text, where no text means success. Folder listings afterwards show whether a write
 * left a stray file or changed something it should not touch. Calls that might block or read on
 * without end go through promptly.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "file_helpers.h"
#include "files/text_file.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// One CR directly before the LF belongs to the line end and a further one to the text, so
// "x\r\r\n" gives "x\r". A closing line end adds no empty line after it, and a last line without
// one still counts. Other bytes, control characters and trailing blanks come back unchanged.
TEST(TextFile, ReadsLinesWhateverTheirEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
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
        // Printed in escaped form, since bare line ends would not show in the message.
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        writeBytes(folder.path() / "in.txt", c.bytes);
        const Outcome<Lines> read = readLines(folder.path() / "in.txt");
        EXPECT_EQ(failureOf(read), std::nullopt);
        EXPECT_EQ(linesOf(read), c.lines);
    }
}

TEST(TextFile, WritesEveryLineWithCrLfOverTheOldFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "out.txt";
    // 28 bytes, against the 10 written over them: writing in place without cutting the file would
    // leave an old tail.
    writeBytes(path, "old content that is longer\r\n");
    EXPECT_EQ(failureOf(writeLines(path, {"a", "", "\xe9 b"})), std::nullopt);
    EXPECT_EQ(fileBytes(path), "a\r\n\r\n\xe9 b\r\n");
    // A temporary file left behind by the write would show up here.
    EXPECT_EQ(folderNames(folder.path()), std::vector<std::string>{"out.txt"});
}

TEST(TextFile, FailedWriteNamesFileAndReasonAndLeavesDiskAsItWas) {
    TempFolder folder;
    fs::create_directories(folder.path() / "taken");
    // With a file inside, a writer that removed or replaced the folder would be noticed.
    writeBytes(folder.path() / "taken" / "inside.txt", "kept\r\n");
    struct Case {
        fs::path path;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {folder.path() / "missing" / "out.txt", kNoFolderReason},
        {folder.path() / "taken", kIsFolderReason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto error = failureOf(writeLines(c.path, {"new"}));
        ASSERT_TRUE(error);
        EXPECT_EQ(*error,
                  "The file " + c.path.string() + " could not be written: " + c.reason + ".");
        // This also shows that the absent parent folder was not created on the way to the failure.
        EXPECT_EQ(folderNames(folder.path()), std::vector<std::string>{"taken"});
        EXPECT_EQ(fileBytes(folder.path() / "taken" / "inside.txt"), "kept\r\n");
    }
}

TEST(TextFile, FailedReadNamesFileAndReason) {
    TempFolder folder;
    const Outcome<Lines> missing = readLines(folder.path() / "none.txt");
    EXPECT_EQ(failureOf(missing), "The file " + (folder.path() / "none.txt").string() +
                                      " could not be read: " + kNoFileReason + ".");
    EXPECT_FALSE(readLines(folder.path()));
}

#ifndef _WIN32  // FIFOs and devices as files are POSIX's
// Opening a FIFO for reading normally waits for a writer, and /dev/zero never comes to an end, so
// these have to be refused by their kind before any ordinary read or write.
TEST(TextFile, RefusesSpecialFilesWithoutWaiting) {
    TempFolder folder;
    const fs::path fifo = folder.path() / "fifo.gly";
    makeFifo(fifo);
    fs::create_symlink("/dev/zero", folder.path() / "zero.cfg");
    const auto refusal = [](const fs::path& path, const std::string& what) {
        return "The file " + path.string() + " could not be " + what +
               ": it is not an ordinary file.";
    };
    struct Case {
        std::string what;
        // Kept as a function so that nothing runs while the table is built; each call starts only
        // inside promptly.
        std::function<std::optional<std::string>()> run;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"read a FIFO", [&] { return failureOf(readLines(fifo)); }, refusal(fifo, "read")},
        {"first line of a FIFO", [&] { return failureOf(readFirstLine(fifo)); },
         refusal(fifo, "read")},
        {"write a FIFO", [&] { return failureOf(writeLines(fifo, {"x"})); },
         refusal(fifo, "written")},
        {"read /dev/zero", [] { return failureOf(readLines("/dev/zero")); },
         refusal("/dev/zero", "read")},
        {"first line of a link to /dev/zero",
         [&] { return failureOf(readFirstLine(folder.path() / "zero.cfg")); },
         refusal(folder.path() / "zero.cfg", "read")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(promptly(c.run), c.expected);
        // A writer that swaps a new file into place would succeed on a FIFO and destroy it, which
        // this would catch.
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_EQ(folderNames(folder.path()), (std::vector<std::string>{"fifo.gly", "zero.cfg"}));
    }
}

// With a reader present, opening the FIFO for writing would succeed at once, so the refusal cannot
// come from a failed or waiting open.
TEST(TextFile, RefusesWritingAFifoThatIsBeingRead) {
    TempFolder folder;
    const fs::path fifo = folder.path() / "name.cfg";
    makeFifo(fifo);
    // O_NONBLOCK lets the reading end open although no writer exists yet.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(promptly([&] { return failureOf(writeLines(fifo, {"x"})); }),
              "The file " + fifo.string() + " could not be written: it is not an ordinary file.");
    char byte = 0;
    // A result of 0 means end of file: no data is waiting and no writer still holds the FIFO. An
    // open writer without data would give -1 instead.
    EXPECT_EQ(::read(reader, &byte, 1), 0);  // nothing was written into it
    ::close(reader);
    EXPECT_EQ(folderNames(folder.path()), std::vector<std::string>{"name.cfg"});
}

TEST(TextFile, WritesThroughSymbolicLinksToTheirTargets) {
    TempFolder folder;
    const fs::path real = folder.path() / "real";
    fs::create_directories(real);
    writeBytes(real / "name.cfg", "old\r\n");
    fs::permissions(real / "name.cfg", fs::perms::owner_read | fs::perms::owner_write);
    // A relative target is resolved from the folder of the link, not from the working directory.
    fs::create_symlink("real/name.cfg", folder.path() / "name.cfg");
    fs::create_symlink(folder.path() / "name.cfg", folder.path() / "chain.cfg");
    // The target does not exist yet, so writing through this link has to create it in the other
    // folder.
    fs::create_symlink("real/new.cfg", folder.path() / "dangling.cfg");
    const std::pair<const char*, const char*> cases[] = {
        {"name.cfg", "name.cfg"}, {"chain.cfg", "name.cfg"}, {"dangling.cfg", "new.cfg"}};
    // Each link's own name is the text written, so the second write to the shared target can be
    // told from the first.
    for (const auto& [link, target] : cases) {
        SCOPED_TRACE(link);
        EXPECT_EQ(failureOf(writeLines(folder.path() / link, {link})), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(folder.path() / link));
        EXPECT_EQ(fileBytes(real / target), std::string(link) + "\r\n");
    }
    EXPECT_EQ(folderNames(real), (std::vector<std::string>{"name.cfg", "new.cfg"}));
    // The owner-only permissions must outlast both writes; a target replaced by a fresh file could
    // lose them.
    EXPECT_EQ(fs::status(real / "name.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The two links point at each other, so following them never reaches a file and the system's
    // own error text is expected.
    fs::create_symlink("loop-b.cfg", folder.path() / "loop-a.cfg");
    fs::create_symlink("loop-a.cfg", folder.path() / "loop-b.cfg");
    EXPECT_EQ(failureOf(writeLines(folder.path() / "loop-a.cfg", {"x"})),
              "The file " + (folder.path() / "loop-a.cfg").string() +
                  " could not be written: Too many levels of symbolic links.");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "loop-a.cfg"));
}

#endif

TEST(TextFile, ReadsFilesUpToTheLargestFramesetAndRefusesLargerOnesUnread) {
    TempFolder folder;
    const fs::path path = folder.path() / "big.gly";
    const std::string tooLarge =
        "The file " + path.string() + " could not be read: it is larger than " +
        std::to_string(kLargestFileBytes) + " bytes, more than any Glyphane file holds.";
    struct Case {
        std::uintmax_t size;  // of a sparse file of zero bytes
        std::optional<std::string> error;
    };
    // The limit itself is still allowed. The larger sizes also catch narrow integers: 1 << 31 is
    // too big for a signed 32-bit number, and the low 32 bits of 1 << 40 are all zero, so a
    // shortened size would look like an empty file.
    const std::vector<Case> cases = {
        {kLargestFileBytes, std::nullopt},
        {kLargestFileBytes + 1, tooLarge},
        {std::uintmax_t{1} << 31, tooLarge},
        {std::uintmax_t{1} << 40, tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " bytes");
        writeBytes(path, "");
        resizeFile(path, c.size);
        const Outcome<Lines> read = promptly([&] { return readLines(path); });
        EXPECT_EQ(failureOf(read), c.error);
        // Zero bytes hold no line break, so the whole file is a single line.
        EXPECT_EQ(linesOf(read).size(), c.error ? 0u : 1u);
    }
}

TEST(TextFile, ReadsTheFirstLineOnlyUpToTheLongestLine) {
    TempFolder folder;
    const fs::path path = folder.path() / "gly.cfg";
    const std::string longest(kLongestLineBytes, 'a');
    const std::string tooLong = "The file " + path.string() +
                                " could not be read: its first line is longer than 4096 bytes.";
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        std::optional<std::string> error;
    };
    // The limit counts the line without its end, so 4096 bytes and CR LF pass. With "\r\r\n" the
    // first CR is part of the line, which makes 4097 and fails. The overlong second line in the
    // fifth case does no harm, because reading stops before it matters.
    const std::vector<Case> cases = {
        {"", {}, std::nullopt},
        {"\r\nsecond\r\n", {""}, std::nullopt},
        {"/opt/rtcw/\r\nsecond\r\n", {"/opt/rtcw/"}, std::nullopt},
        {"no line end", {"no line end"}, std::nullopt},
        {longest + "\r\n" + longest + "b\r\n", {longest}, std::nullopt},
        {longest, {longest}, std::nullopt},
        {longest + "b\r\n", {}, tooLong},
        {longest + "\r\r\n", {}, tooLong},
        {longest + std::string(100000, 'b'), {}, tooLong},
    };
    for (const auto& c : cases) {
        // Only the last 12 bytes are shown, which is where the long cases differ. The minimum
        // keeps the start from going below zero for shorter ones.
        const std::string end =
            c.bytes.substr(c.bytes.size() - std::min<size_t>(c.bytes.size(), 12));
        SCOPED_TRACE(::testing::Message()
                     << c.bytes.size() << " bytes ending " << ::testing::PrintToString(end));
        writeBytes(path, c.bytes);
        const Outcome<Lines> read = readFirstLine(path);
        EXPECT_EQ(failureOf(read), c.error);
        EXPECT_EQ(linesOf(read), c.lines);
    }
    // A huge file is read no further than its first line.
    resizeFile(path, std::uintmax_t{1} << 40);
    // The file still begins with the last case's overlong line, so growing it to 1 << 40 bytes
    // must give the same refusal, and quickly.
    EXPECT_EQ(promptly([&] { return failureOf(readFirstLine(path)); }), tooLong);
}

}  // namespace
}  // namespace gly::testing
