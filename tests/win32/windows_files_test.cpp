// What only the Windows build does with files: UTF-16 names of any
// character, paths past the old 260-character limit, the search's walk with
// FindFirstFileExW that follows no reparse point, and Windows' own words for
// a failure.

#include <gtest/gtest.h>
#include <windows.h>

#include "fakes.h"
#include "files/game_search.h"
#include "files/platform.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Names with "é" and Cyrillic, as UTF-8 texts, the way the core holds them.
const std::string kAccented = "Caf\xC3\xA9";
const std::string kCyrillic = "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0";

// The path in the form that reaches past 260 characters.
std::wstring longForm(const fs::path& path) {
    return L"\\\\?\\" + path.native();
}

// The names in a folder, listed by Windows itself (the C library's listing
// stops at 260 characters).
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry;
    HANDLE listing = FindFirstFileW((longForm(folder) + L"\\*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(utf8Of(name));
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    return names;
}

// Removes a tree of any depth.
void removeTree(const fs::path& folder) {
    for (const std::string& name : namesIn(folder)) {
        const fs::path entry = folder / pathOf(name);
        if (GetFileAttributesW(longForm(entry).c_str()) & FILE_ATTRIBUTE_DIRECTORY)
            removeTree(entry);
        else
            DeleteFileW(longForm(entry).c_str());
    }
    RemoveDirectoryW(longForm(folder).c_str());
}

// A folder path below `root` longer than 260 characters.
fs::path longFolderBelow(const fs::path& root) {
    fs::path folder = root;
    while (folder.native().size() <= 300) folder /= pathOf("folder " + kCyrillic + " 0123456789");
    return folder;
}

TEST(WindowsFiles, UnicodeAndLongPathsAreReadAndWritten) {
    TempFolder root;
    const std::vector<fs::path> folders = {
        root.path() / pathOf(kAccented),
        root.path() / pathOf(kCyrillic),
        longFolderBelow(root.path()),
    };
    for (const fs::path& folder : folders) {
        fs::create_directories(folder);
        const fs::path file = folder / pathOf(kCyrillic + ".gly");
        EXPECT_EQ(failureOf(writeLines(file, {"GLY", "\xE9"})), std::nullopt) << textOf(folder);
        EXPECT_EQ(linesOf(readLines(file)), (std::vector<std::string>{"GLY", "\xE9"}));
        // Written again over the old file, in one step.
        EXPECT_EQ(failureOf(writeLines(file, {"new"})), std::nullopt);
        EXPECT_EQ(linesOf(readLines(file)), std::vector<std::string>{"new"});
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{textOf(file.filename())});
    }
    removeTree(root.path());
}

TEST(WindowsFiles, FailuresNameTheFileAndWindowsReasonInWords) {
    TempFolder root;
    const fs::path missing = root.path() / pathOf(kCyrillic) / "name.cfg";
    const Outcome<Lines> read = readLines(missing);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.reason(), "The file " + textOf(missing) + " could not be read: " +
                                 windowsErrorText(ERROR_PATH_NOT_FOUND) + ".");
    // Devices are no ordinary files.
    EXPECT_EQ(failureOf(readLines("NUL")),
              "The file NUL could not be read: it is not an ordinary file.");
}

TEST(WindowsSearch, TheLastMatchInDepthFirstOrderWinsAcrossUnicodeAndLongPaths) {
    TempFolder root;
    const fs::path deep = longFolderBelow(root.path() / "b");
    for (const fs::path& folder :
         {root.path() / "a" / pathOf(kAccented), deep, root.path() / "c" / pathOf(kCyrillic)}) {
        makeFile(folder / "SP_PAK2.PK3");
    }
    makeFile(root.path() / "c" / "other.pk3");
    const auto found = SearchFolder(root.path(), kGameFileName);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, root.path() / "c" / pathOf(kCyrillic) / "SP_PAK2.PK3");

    removeTree(root.path() / "c");
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName), deep / "SP_PAK2.PK3");
    removeTree(root.path());
}

TEST(WindowsSearch, FollowsNoJunction) {
    TempFolder root;
    makeFile(root.path() / "elsewhere" / "sp_pak2.pk3");
    makeFile(root.path() / "a" / "sp_pak2.pk3");
    std::error_code error;
    fs::create_directory_symlink(root.path() / "elsewhere", root.path() / "z link", error);
    if (error)
        GTEST_SKIP() << "this system makes no folder links: " << error.message();
    // Listed last, the link would win if it were followed.
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName), root.path() / "elsewhere" / "sp_pak2.pk3");
}

TEST(WindowsSearch, TheDriveAnswerIsALetter) {
    const std::vector<std::pair<std::string, std::optional<fs::path>>> cases = {
        {"C", fs::path("C:\\")},     {"d:", fs::path("d:\\")}, {"E:\\", fs::path("E:\\")},
        {"C:\\Games", std::nullopt}, {"~/rtcw", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [answer, root] : cases)
        EXPECT_EQ(searchRootFor(answer, "C:\\"), root) << answer;
}

}  // namespace
}  // namespace gly::testing
