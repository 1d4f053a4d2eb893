// Writes onto a disk that fills up in the middle of the file: the text
// writer reports the system's reason and leaves the old file whole and no
// temporary file behind.

#include <gtest/gtest.h>

#include "disk_fills_up.h"
#include "files/text_file.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

TEST_P(DiskFillsUp, TheTextWriterReportsAndKeepsTheOldFile) {
    const fs::path path = disk() / "settings.txt";
    writeBytes(path, "old\r\n");
    const std::vector<std::string> lines(2000, "a line of the new file");
    whenFull([&] {
        EXPECT_EQ(failureOf(writeLines(path, lines)),
                  "The file " + path.string() + " could not be written: " + reason() + ".");
        EXPECT_EQ(fileBytes(path), "old\r\n");
        EXPECT_EQ(files(), std::vector<std::string>{"settings.txt"});
    });
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskFillsUp,
                         ::testing::Values(FullDisk::SmallFileSystem, FullDisk::FileSizeLimit),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace gly::testing
