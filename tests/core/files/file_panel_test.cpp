// The file panel's listing: the file pattern, the drive list and a typed
// file path.

#include <gtest/gtest.h>

#include "file_helpers.h"
#include "files/file_panel.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

TEST(FilePattern, MatchesStarAndQuestionMarkIgnoringCase) {
    // Each case holds a name, a pattern and whether they match. The pattern must cover the whole
    // name, and a star may stand for nothing. For "abcbd" and "a*b?", stopping at the first b
    // leaves "bd" over, so the star has to stretch to "bc" before the match succeeds.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"a.gly", "*.gly", true},
        {"B.GLY", "*.gly", true},
        {".gly", "*.gly", true},
        {"a.gly.bak", "*.gly", false},
        {"agly", "*.gly", false},
        {"x.txt", "*", true},
        {"SP_PAK2.PK3", "sp_pak2.pk3", true},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"abcbd", "a*b?", true},
        {"abc", "*b*c*", true},
        {"a*c", "a*", true},
        {"xb", "*b", true},
        {"", "*", true},
    };
    for (const auto& [name, pattern, matches] : cases) {
        SCOPED_TRACE(::testing::Message() << name << " " << pattern);
        EXPECT_EQ(matchesPattern(name, pattern), matches);
    }
}

TEST(DriveList, OffersTheRootTheHomeFileSystemAndRemovableMedia) {
    const std::vector<std::string> mounts = {
        "/",         "/proc", "/boot",  "/home",         "/media/u/STICK", "/run/media/u/card",
        "/mnt/data", "/mnt",  "/media", "/run/user/1000"};
    // The result is sorted. /home stays because it holds the home folder; /proc, /boot and
    // /run/user/1000 are dropped, and so is /media itself, though /mnt is offered.
    EXPECT_EQ(userDriveRoots(mounts, "/home/u"),
              (std::vector<std::string>{"/", "/home", "/media/u/STICK", "/mnt", "/mnt/data",
                                        "/run/media/u/card"}));
    // /homework shares its first letters with /home/u but is no folder above it, so whole path
    // parts have to be compared.
    EXPECT_EQ(userDriveRoots({"/", "/homework"}, "/home/u"), std::vector<std::string>{"/"});
    // This mount is removable and also holds the home folder, yet it is listed once.
    EXPECT_EQ(userDriveRoots({"/", "/media/u/STICK"}, "/media/u/STICK/me"),
              (std::vector<std::string>{"/", "/media/u/STICK"}));
}

TEST(TypedFilePath, TakesAFullPathAsItIsAndReadsAnyOtherFromTheFolder) {
    struct Case {
        std::string folder, typed, file;
    };
    // Outside Windows, "~/" at the start means the home folder, while "~x.gly" is an ordinary
    // name. On Windows the tilde has no meaning and stays in the path.
    const std::vector<Case> cases = {
#ifdef _WIN32
        {"C:\\dir", "x.gly", "C:\\dir\\x.gly"},
        {"C:\\dir", "sub\\x.gly", "C:\\dir\\sub\\x.gly"},
        {"C:\\dir", "D:\\other\\x.gly", "D:\\other\\x.gly"},
        {"C:\\dir", "\\\\server\\share\\x.gly", "\\\\server\\share\\x.gly"},
        {"C:\\dir", "~/x.gly", "C:\\dir\\~/x.gly"},
#else
        {"/home/u/designs", "x.gly", "/home/u/designs/x.gly"},
        {"/home/u/designs", "sub/x.gly", "/home/u/designs/sub/x.gly"},
        {"/home/u/designs", "/tmp/x.gly", "/tmp/x.gly"},
        {"/home/u/designs", "~/x.gly", "/home/u/x.gly"},
        {"/home/u/designs", "~x.gly", "/home/u/designs/~x.gly"},
        {"/", "x.gly", "/x.gly"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Paths compare part by part, so on Windows it does not matter which kind of slash joins
        // them.
        EXPECT_EQ(typedFilePath(c.folder, c.typed, "/home/u"), fs::path(c.file));
    }
}

}  // namespace
}  // namespace gly::testing
