// Writes onto a disk that fills up in the middle of the file: the text writer,
// saving a frameset and exporting the script each report the system's reason,
// leave the old file whole and no temporary file behind, and change nothing
// in the window. The disk is a small file system of its own where one can be
// mounted, and a file size limit in a child process otherwise.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "files/script_export.h"
#include "files/text_file.h"
#include "files_fixture.h"
#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// What a write may still add once the disk is full: less than any new file
// the tests write, so that each write stops part way.
constexpr size_t kRoomLeft = 4096;

enum class FullDisk { SmallFileSystem, FileSizeLimit };

std::string nameOf(FullDisk disk) {
    return disk == FullDisk::SmallFileSystem ? "SmallFileSystem" : "FileSizeLimit";
}

void PrintTo(FullDisk disk, std::ostream* os) {
    *os << nameOf(disk);
}

// Names that make a frameset or a script far larger than kRoomLeft.
std::vector<std::string> manyNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) names.push_back("^1frame " + std::to_string(i) + " of many");
    return names;
}

class DiskFillsUp : public ::testing::TestWithParam<FullDisk> {
  protected:
    void SetUp() override {
        if (GetParam() == FullDisk::SmallFileSystem) {
            if (::mount("tmpfs", disk_.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
                GTEST_SKIP() << "no small file system can be mounted here: "
                             << std::strerror(errno);
            }
            mounted_ = true;
        }
    }
    void TearDown() override {
        if (mounted_)
            ::umount2(disk_.path().c_str(), MNT_DETACH);
    }

    const fs::path& disk() const { return disk_.path(); }

    // The files on the disk other than the one that fills it.
    std::vector<std::string> files() const {
        auto names = folderNames(disk());
        std::erase(names, "filler");
        return names;
    }

    std::string reason() const {
        return GetParam() == FullDisk::SmallFileSystem ? "No space left on device"
                                                       : "File too large";
    }

    // Runs `writeAndCheck` once a new file can only take kRoomLeft bytes:
    // after filling the small file system, or in a child process whose
    // files may not grow past that size.
    void whenFull(const std::function<void()>& writeAndCheck) {
        if (GetParam() == FullDisk::SmallFileSystem) {
            fillDisk();
            if (HasFatalFailure())
                return;
            writeAndCheck();
            fs::remove(disk() / "filler");
            return;
        }
        std::fflush(nullptr);  // the child must not print the parent's output again
        const pid_t child = ::fork();
        ASSERT_NE(child, -1) << std::strerror(errno);
        if (child == 0) {
            const rlimit limit{kRoomLeft, kRoomLeft};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
            writeAndCheck();
            std::fflush(nullptr);
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the checks in the child process failed (see above)";
    }

  private:
    // Fills the file system, then frees kRoomLeft bytes of it.
    void fillDisk() {
        const std::string block(kRoomLeft, 'x');
        std::FILE* filler = std::fopen((disk() / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        std::setvbuf(filler, nullptr, _IONBF, 0);
        size_t size = 0;
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size())
            size += block.size();
        std::fclose(filler);
        ASSERT_GE(size, kRoomLeft);
        fs::resize_file(disk() / "filler", size - kRoomLeft);
    }

    TempFolder disk_;
    bool mounted_ = false;
};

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

TEST_P(DiskFillsUp, ASaveKeepsTheOldFramesetAndTheList) {
    StartedWindow app;
    MainWindow& window = app.window;
    app.makeFrames({"old"});
    window.mnufilesave_Click();
    window.userOpensFolder(disk().string());
    window.userEditsFileName("work.gly");
    window.cmdopen_Click();
    const std::string oldFile = fileBytes(disk() / "work.gly");
    ASSERT_FALSE(oldFile.empty());

    app.makeFrames(manyNames());
    window.mnufilesave_Click();
    window.userOpensFolder(disk().string());
    window.userEditsFileName("work.gly");
    const FilesState before = FilesState::of(window);
    whenFull([&] {
        window.cmdopen_Click();
        EXPECT_EQ(app.dialogs.messages, oneMessage("The file " + (disk() / "work.gly").string() +
                                                   " could not be written: " + reason() + "."));
        EXPECT_EQ(FilesState::of(window), before);
        EXPECT_EQ(fileBytes(disk() / "work.gly"), oldFile);
        EXPECT_EQ(files(), std::vector<std::string>{"work.gly"});
    });
}

TEST_P(DiskFillsUp, AnExportKeepsTheOldScriptAndTheList) {
    StartedWindow app;
    MainWindow& window = app.window;
    WindowArrangement::setGameFolder(window, disk().string() + "/");
    app.makeFrames({"old"});
    window.mnufileexport_Click();
    const fs::path script = disk() / kScriptFileName;
    const std::string oldScript = fileBytes(script);
    ASSERT_FALSE(oldScript.empty());

    app.makeFrames(manyNames());
    app.dialogs.messages.clear();
    const FilesState before = FilesState::of(window);
    whenFull([&] {
        window.mnufileexport_Click();
        EXPECT_EQ(app.dialogs.messages, oneMessage("The file " + script.string() +
                                                   " could not be written: " + reason() + "."));
        EXPECT_EQ(FilesState::of(window), before);
        EXPECT_EQ(fileBytes(script), oldScript);
        EXPECT_EQ(files(), std::vector<std::string>{kScriptFileName});
    });
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskFillsUp,
                         ::testing::Values(FullDisk::SmallFileSystem, FullDisk::FileSizeLimit),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace gly::testing
