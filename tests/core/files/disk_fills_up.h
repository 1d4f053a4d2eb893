#pragma once
// A disk that fills up in the middle of a write: a small file system of its
// own where one can be mounted, and a file size limit in a child process
// otherwise. POSIX only.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_helpers.h"

namespace gly::testing {

// What a write may still add once the disk is full: less than any new file
// the tests write, so that each write stops part way.
constexpr size_t kRoomLeft = 4096;

enum class FullDisk { SmallFileSystem, FileSizeLimit };

inline std::string nameOf(FullDisk disk) {
    return disk == FullDisk::SmallFileSystem ? "SmallFileSystem" : "FileSizeLimit";
}

inline void PrintTo(FullDisk disk, std::ostream* os) {
    *os << nameOf(disk);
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

    const std::filesystem::path& disk() const { return disk_.path(); }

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
            std::filesystem::remove(disk() / "filler");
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
        std::filesystem::resize_file(disk() / "filler", size - kRoomLeft);
    }

    TempFolder disk_;
    bool mounted_ = false;
};

}  // namespace gly::testing
