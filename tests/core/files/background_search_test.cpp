// The game search as the window runs it: its texts, its result, and the
// user's cancel, which the walk sees and which finds nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "files/background_search.h"

namespace gly {
namespace {

namespace fs = std::filesystem;

// Stands for the walk: reports two folders, then runs until the test lets
// it end (finding /games/x.pk3) or it is cancelled (finding nothing).
struct HeldWalk {
    std::atomic<bool> released{false};
    std::atomic<bool> sawCancel{false};

    BackgroundSearch::Search search() {
        return [this](const fs::path&, const std::string&, SearchProgress* progress) {
            progress->folderStarted(fs::path("/games/").native());
            progress->folderStarted(fs::path("/games/rtcw/").native());
            while (!released) {
                if (progress->cancelled()) {
                    sawCancel = true;
                    return std::optional<fs::path>();
                }
                std::this_thread::yield();
            }
            return std::optional<fs::path>("/games/x.pk3");
        };
    }
};

TEST(BackgroundSearch, SaysWhatItSearchesAndGivesTheFileFound) {
    HeldWalk walk;
    BackgroundSearch search(walk.search(), "/games", "x.pk3");
    EXPECT_EQ(search.heading(), "Searching /games for x.pk3 ...");
    while (search.foldersSearchedText() != "Folders searched: 2") std::this_thread::yield();
    EXPECT_EQ(search.currentFolderText(), "/games/");  // the first folder: asked for once
    EXPECT_FALSE(search.finished());
    walk.released = true;
    EXPECT_EQ(search.result(), fs::path("/games/x.pk3"));
    EXPECT_FALSE(walk.sawCancel);
}

TEST(BackgroundSearch, ACancelledSearchFindsNothingAndTheWalkSeesTheCancel) {
    HeldWalk walk;
    BackgroundSearch search(walk.search(), "/games", "x.pk3");
    search.cancel();
    EXPECT_EQ(search.result(), std::nullopt);
    EXPECT_TRUE(walk.sawCancel);
}

TEST(BackgroundSearch, ASearchLeftRunningIsCancelledWhenItGoes) {
    HeldWalk walk;
    { BackgroundSearch search(walk.search(), "/games", "x.pk3"); }
    EXPECT_TRUE(walk.sawCancel);
}

}  // namespace
}  // namespace gly
