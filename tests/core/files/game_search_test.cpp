// The walk that searches a folder tree for the game's data file.

#include "files/game_search.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "file_helpers.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string text) {
    // std::tolower is defined for values of unsigned char, and a plain char may be negative, hence
    // the cast before the call.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The last match of a plain recursive walk in listing order: what the
// threaded walk must agree with.
void lastMatchInListingOrder(const fs::path& folder, std::optional<fs::path>& last) {
    // The iterator's order is unspecified and is not sorted here, so the threaded walk has to keep
    // to the order in which the system lists each folder.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Links are skipped before the checks below, because is_directory() and is_regular_file()
        // look through a link at its target.
        if (name.starts_with('.') || entry.is_symlink())
            continue;
        if (entry.is_directory()) {
            // The recursion shares `last`, so a match deep in this folder still gives way to any
            // match listed after the folder.
            lastMatchInListingOrder(entry.path(), last);
        } else if (entry.is_regular_file() && lower(name) == kGameFileName) {
            last = entry.path();
        }
    }
}

// The match below `root`, relative to it; "none" when there is none.
std::string foundBelow(const fs::path& root) {
    // lexically_relative compares the paths as text and touches no disk, so the result must begin
    // with `root` just as it was passed in.
    const auto found = SearchFolder(root, kGameFileName);
    return found ? found->lexically_relative(root).string() : "none";
}

// Runs `walk` on a thread whose file access is an unprivileged user's (the
// walk's own threads inherit it), so folder permissions hold under root too.
std::optional<fs::path> asUnprivilegedUser(const std::function<std::optional<fs::path>()>& walk) {
    std::optional<fs::path> result;
    std::thread([&] {
        if (::geteuid() == 0) {
            // The raw system call changes the calling thread alone, whereas the C library's
            // setresuid would change the whole process. -1 leaves the real and saved ids as they
            // are. If the call fails, ASSERT leaves the lambda before the walk and the result
            // stays empty.
            ASSERT_EQ(::syscall(SYS_setresuid, -1, 65534, -1), 0);
        }
        // The result is read after join(), so the two threads never touch it at once.
        result = walk();
    }).join();
    return result;
}

TEST(GameSearch, FindsTheFileWhereverItLies) {
    struct Case {
        std::string what;
        std::vector<std::string> files;
        std::string found;
    };
    // Near misses such as sp_pak1.pk3 and sp_pak2.pk3x must not match. A match ignores letter case
    // but is returned as spelled on disk. A folder with the file's name is no match itself, yet it
    // is searched like any other.
    const std::vector<Case> cases = {
        {"nothing", {"a/readme.txt", "b/c/sp_pak1.pk3", "sp_pak2.pk3x"}, "none"},
        {"one copy", {"a/x.txt", "Games/RTCW/Main/sp_pak2.pk3"}, "Games/RTCW/Main/sp_pak2.pk3"},
        {"upper case, as listed", {"Main/SP_PAK2.PK3"}, "Main/SP_PAK2.PK3"},
        {"in the root", {"sp_pak2.pk3"}, "sp_pak2.pk3"},
        {"a folder named like the file", {"sp_pak2.pk3/readme.txt"}, "none"},
        {"a folder named like the file is walked into",
         {"sp_pak2.pk3/sp_pak2.pk3"},
         "sp_pak2.pk3/sp_pak2.pk3"},
        {"hidden folders are not walked", {".hidden/sp_pak2.pk3", ".sp_pak2.pk3"}, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        for (const auto& file : c.files) makeFile(root.path() / file);
        EXPECT_EQ(foundBelow(root.path()), c.found);
    }
}

TEST(GameSearch, TheLastCopyInListingOrderWins) {
    TempFolder root;
    // Enough folders that several threads share the walk, with copies at
    // every depth so that their order is decided across threads.
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            const fs::path folder =
                root.path() / ("f" + std::to_string(a)) / ("g" + std::to_string(b));
            makeFile(folder / "other.dat");
            // Scatters the copies unevenly: f0 gets them in g0, g5 and g10, f1 in g3 and g8. Odd
            // and even b differ in letter case.
            if ((a * 7 + b) % 5 == 0)
                makeFile(folder / (b % 2 ? "SP_PAK2.pk3" : "sp_pak2.pk3"));
        }
        // f0, f3, f6 and f9 also hold a copy beside their subfolders, so a file and whole folders
        // compete within one listing.
        if (a % 3 == 0)
            makeFile(root.path() / ("f" + std::to_string(a)) / "Sp_Pak2.Pk3");
    }
    makeFile(root.path() / "sp_pak2.pk3");
    std::optional<fs::path> expected;
    lastMatchInListingOrder(root.path(), expected);
    // Without a match here, a search that finds nothing would pass the comparison below.
    ASSERT_TRUE(expected);
    // Threads may finish in another order on each run, and the answer must not change with it.
    for (int run = 0; run < 5; ++run) EXPECT_EQ(SearchFolder(root.path(), kGameFileName), expected);
}

TEST(GameSearch, NeverFollowsSymbolicLinks) {
    TempFolder root;
    makeFile(root.path() / "a/b/sp_pak2.pk3");
    // Both links lead back to the root, so a walk that followed them would go round in circles.
    fs::create_directory_symlink(root.path(), root.path() / "a/b/loop");
    fs::create_directory_symlink("..", root.path() / "a/up");
    EXPECT_EQ(foundBelow(root.path()), "a/b/sp_pak2.pk3");

    TempFolder links;
    TempFolder elsewhere;
    makeFile(elsewhere.path() / "Main/sp_pak2.pk3");
    // A linked folder and a linked file, each leading to a real copy outside the tree; neither may
    // count as found.
    fs::create_directory_symlink(elsewhere.path() / "Main", links.path() / "Main");
    fs::create_symlink(elsewhere.path() / "Main/sp_pak2.pk3", links.path() / "sp_pak2.pk3");
    EXPECT_EQ(foundBelow(links.path()), "none");
}

// The starting folder is the exception to the rule on links: it is entered, and the result keeps
// the path through "c:" instead of the target's.
TEST(GameSearch, ARootThatIsALinkIsWalked) {
    TempFolder root;
    makeFile(root.path() / "drive_c/Main/sp_pak2.pk3");
    fs::create_directory_symlink(root.path() / "drive_c", root.path() / "c:");
    EXPECT_EQ(SearchFolder(root.path() / "c:", kGameFileName), root.path() / "c:/Main/sp_pak2.pk3");
}

TEST(GameSearch, SkipsWhatCannotBeListed) {
    TempFolder root;
    makeFile(root.path() / "locked/sp_pak2.pk3");
    makeFile(root.path() / "open/sp_pak2.pk3");
    makeFile(root.path() / "zlocked/deeper/sp_pak2.pk3");
    // With no permissions an ordinary user can neither list nor enter these two folders, which
    // leaves the copy in "open" as the one match.
    fs::permissions(root.path() / "locked", fs::perms::none);
    fs::permissions(root.path() / "zlocked", fs::perms::none);
    const auto found = asUnprivilegedUser([&] { return SearchFolder(root.path(), kGameFileName); });
    // EXPECT and not ASSERT, so that a failure still reaches the lines that give the permissions
    // back; without them the folders could not be emptied afterwards.
    EXPECT_EQ(found, root.path() / "open/sp_pak2.pk3");
    fs::permissions(root.path() / "locked", fs::perms::owner_all);
    fs::permissions(root.path() / "zlocked", fs::perms::owner_all);

    EXPECT_EQ(SearchFolder(root.path() / "missing", kGameFileName), std::nullopt);
    // A root that is a file gives no match, even when the file has the very name searched for.
    EXPECT_EQ(SearchFolder(root.path() / "open/sp_pak2.pk3", kGameFileName), std::nullopt);
}

TEST(GameSearch, ReportsProgressAndCanBeCancelled) {
    TempFolder root;
    makeFile(root.path() / "a/b/sp_pak2.pk3");
    makeFile(root.path() / "c/x.txt");
    makeFile(root.path() / ".hidden/x.txt");

    SearchProgress progress;
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName, &progress), root.path() / "a/b/sp_pak2.pk3");
    EXPECT_EQ(progress.foldersSearched(), 4u);  // the root, a, a/b and c
    // Appending "" adds a trailing separator, and paths with and without one compare unequal.
    // After the walk the current folder is the root in that form.
    EXPECT_EQ(progress.currentFolder(), root.path() / "");

    SearchProgress cancelled;
    // Cancelled before the start, the search must return nothing although the tree holds a match.
    cancelled.cancel();
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName, &cancelled), std::nullopt);
}

// Stands in for the real walk: it notes each root it is given and answers as if the file lay
// directly in it, so no disk is read.
class RecordingRunner : public SearchRunner {
  public:
    std::vector<fs::path> roots;
    std::optional<fs::path> run(const fs::path& root, const std::string& fileName) override {
        roots.push_back(root);
        EXPECT_EQ(fileName, "sp_pak2.pk3");
        return root / fileName;
    }
};

TEST(GameSearch, FindGameInstallSearchesTheRootWithItsSeparator) {
    RecordingRunner runner;
    EXPECT_EQ(FindGameInstall("/games", runner), fs::path("/games/sp_pak2.pk3"));
    FindGameInstall("/games/", runner);
    FindGameInstall("/", runner);
    // A missing separator is added, while one already there is not doubled, and "/" stays as it
    // is.
    EXPECT_EQ(runner.roots, (std::vector<fs::path>{"/games/", "/games/", "/"}));
}

}  // namespace
}  // namespace gly::testing
