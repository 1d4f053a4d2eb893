// The search for the game on trees built to trip it: link loops everywhere,
// a path longer than the system takes in one piece, a folder of 100,000
// entries, and folders that cannot be listed or entered. It ends, finds the
// right file and does not crash.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <thread>

#include "file_helpers.h"
#include "files/game_search.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Searches as an unprivileged user, so that folder permissions hold when the
// tests run as root (the walk's threads take the user of the thread that
// starts them).
std::optional<fs::path> searchAsUser(const fs::path& root) {
    std::optional<fs::path> found;
    std::thread([&] {
        if (::geteuid() == 0) {
            ASSERT_EQ(::syscall(SYS_setresuid, -1, 65534, -1), 0) << std::strerror(errno);
        }
        found = SearchFolder(root, kGameFileName);
    }).join();
    return found;
}

TEST(HostileSearch, LinkLoopsEverywhereAreNotFollowed) {
    TempFolder root;
    makeFile(root.path() / "a/b/c/sp_pak2.pk3");
    fs::create_directory_symlink("/", root.path() / "a/system root");
    fs::create_directory_symlink(root.path(), root.path() / "a/b/back to the root");
    fs::create_directory_symlink("..", root.path() / "a/b/c/up");
    fs::create_directory_symlink(".", root.path() / "a/b/c/here");
    fs::create_symlink("self", root.path() / "a/self");  // a link to itself
    fs::create_symlink("missing", root.path() / "a/dangling");
    fs::create_symlink(root.path() / "a/b/c/sp_pak2.pk3", root.path() / "sp_pak2.pk3");
    fs::create_directories(root.path() / "zz");
    fs::create_directory_symlink(root.path() / "a/b/c", root.path() / "zz/c");
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName), root.path() / "a/b/c/sp_pak2.pk3");
}

// A chain of folders whose whole path is longer than the system takes in
// one piece; made and removed one level at a time, relative to the level above.
class DeepChain {
  public:
    static constexpr int kLevels = 24;

    explicit DeepChain(const fs::path& root) : root_(root) {
        int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
        for (int level = 0; level < kLevels; ++level) {
            ::mkdirat(folder, kName.c_str(), 0755);
            const int next = ::openat(folder, kName.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(folder);
            folder = next;
        }
        ::close(::openat(folder, kGameFileName.c_str(), O_CREAT | O_WRONLY, 0644));
        ::close(folder);
    }
    ~DeepChain() {
        std::vector<int> levels{::open(root_.c_str(), O_RDONLY | O_DIRECTORY)};
        for (int level = 0; level < kLevels; ++level)
            levels.push_back(::openat(levels.back(), kName.c_str(), O_RDONLY | O_DIRECTORY));
        ::unlinkat(levels.back(), kGameFileName.c_str(), 0);
        for (int level = kLevels; level > 0; --level) {
            ::close(levels[level]);
            ::unlinkat(levels[level - 1], kName.c_str(), AT_REMOVEDIR);
        }
        ::close(levels[0]);
    }
    DeepChain(const DeepChain&) = delete;
    DeepChain& operator=(const DeepChain&) = delete;

    fs::path file() const {
        std::string path = root_.string();
        for (int level = 0; level < kLevels; ++level) path += "/" + kName;
        return path + "/" + kGameFileName;
    }

  private:
    inline static const std::string kName = std::string(200, 'd');
    fs::path root_;
};

TEST(HostileSearch, FindsAFileBelowAPathLongerThanTheSystemTakes) {
    TempFolder root;
    DeepChain chain(root.path());
    ASSERT_GT(chain.file().string().size(), static_cast<size_t>(PATH_MAX));
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName), chain.file());
}

TEST(HostileSearch, FindsTheFileAmongAHundredThousandEntries) {
    TempFolder root;
    const fs::path crowded = root.path() / "crowded";
    fs::create_directories(crowded);
    for (int i = 0; i < 100'000; ++i) {
        const std::string name = "entry" + std::to_string(i) + (i % 1000 == 0 ? ".pk3" : "");
        ::close(::open((crowded / name).c_str(), O_CREAT | O_WRONLY, 0644));
    }
    makeFile(crowded / "SP_PAK2.PK3");
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName), crowded / "SP_PAK2.PK3");
}

TEST(HostileSearch, SkipsFoldersThatCannotBeListedOrEntered) {
    TempFolder root;
    makeFile(root.path() / "open/sp_pak2.pk3");
    struct Locked {
        std::string folder;
        fs::perms perms;  // for everyone
    };
    using enum fs::perms;
    const std::vector<Locked> locked = {
        {"list only", owner_read | group_read | others_read},
        {"enter only", owner_exec | group_exec | others_exec},
        {"neither", none},
        {"open/deeper/neither", none},
    };
    for (const auto& l : locked) makeFile(root.path() / l.folder / "inner/sp_pak2.pk3");
    for (const auto& l : locked) fs::permissions(root.path() / l.folder, l.perms);
    EXPECT_EQ(searchAsUser(root.path()), root.path() / "open/sp_pak2.pk3");
    for (const auto& l : locked) fs::permissions(root.path() / l.folder, owner_all);
}

}  // namespace
}  // namespace gly::testing
