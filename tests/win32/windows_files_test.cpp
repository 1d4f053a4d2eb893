// What only the Windows build does with files: UTF-16 names of any
// character, paths past the old 260-character limit, the search's walk with
// FindFirstFileExW that follows no reparse point, Windows' own words for a
// failure, the names Windows keeps for devices, paths that begin with two
// backslashes, read-only files and writing through a link.

#include <gtest/gtest.h>
#include <windows.h>

#include "fakes.h"
#include "files/frameset.h"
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
// These eight bytes are four letters, so the name is eight long as UTF-8 and four long as UTF-16.
// Every length compared with a Windows limit counts the UTF-16 units.
const std::string kCyrillic = "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0";

// The path in the form that reaches past 260 characters.
std::wstring longForm(const fs::path& path) {
    // The literal yields \\?\, which makes Windows take the rest as it stands. The path must
    // therefore be absolute, use backslashes and hold no "." or ".." parts, as none of them would
    // be resolved.
    return L"\\\\?\\" + path.native();
}

// The names in a folder, listed by Windows itself (the C library's listing
// stops at 260 characters).
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry;
    // A folder that can't be listed gives an empty result, just like an empty folder, so a caller
    // can't tell the two apart.
    HANDLE listing = FindFirstFileW((longForm(folder) + L"\\*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled in the first entry, so the body must run once before
    // FindNextFileW is asked for more.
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
    // RemoveDirectoryW takes away only empty folders, so the contents go first, deepest level
    // first. namesIn has closed its listing by the time it returns, so no open search handle holds
    // the folder while it is removed.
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
    // Each round adds a separator and 22 UTF-16 units. From a root of 60 units, ten rounds reach
    // 290 and the eleventh 313, which ends the loop. Each part stays far below the 255 units a
    // single name may have. The folders are only named here, not created.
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
        // The second line written below is the lone byte E9, which is not valid UTF-8. It must
        // come back unchanged, so file names are converted between encodings but file contents are
        // not.
        const fs::path file = folder / pathOf(kCyrillic + ".gly");
        EXPECT_EQ(failureOf(writeLines(file, {"GLY", "\xE9"})), std::nullopt) << textOf(folder);
        EXPECT_EQ(linesOf(readLines(file)), (std::vector<std::string>{"GLY", "\xE9"}));
        // Written again over the old file, in one step.
        EXPECT_EQ(failureOf(writeLines(file, {"new"})), std::nullopt);
        EXPECT_EQ(linesOf(readLines(file)), std::vector<std::string>{"new"});
        // The file must be alone in its folder, so a helper file left behind by either write would
        // fail the test.
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{textOf(file.filename())});
    }
    removeTree(root.path());
}

TEST(WindowsFiles, FailuresNameTheFileAndWindowsReasonInWords) {
    TempFolder root;
    // The folder is missing too, so Windows answers "path not found". With only the file missing
    // it would answer "file not found", and the expected words would differ.
    const fs::path missing = root.path() / pathOf(kCyrillic) / "name.cfg";
    const Outcome<Lines> read = readLines(missing);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.reason(), "The file " + textOf(missing) + " could not be read: " +
                                 windowsErrorText(ERROR_PATH_NOT_FOUND) + ".");
}

TEST(WindowsFiles, DeviceNamesAreToldAsReservedByWindows) {
    // The second value is the part of the name that matched, in the case it was given, without
    // extension or trailing spaces: "prn .gly" gives "prn". The bytes C2 B9 are a superscript one,
    // which Windows counts as a port digit. "com10" has one digit too many and "lpt" has none, so
    // both are ordinary names.
    const std::vector<std::pair<std::string, std::optional<std::string>>> names = {
        {"CON", "CON"},
        {"con.gly", "con"},
        {"NUL", "NUL"},
        {"nul.cfg", "nul"},
        {"COM1", "COM1"},
        {"com9.gly", "com9"},
        {"LPT1", "LPT1"},
        {"lpt3.txt", "lpt3"},
        {"AUX", "AUX"},
        {"PRN", "PRN"},
        {"prn .gly", "prn"},
        {"conin$", "conin$"},
        {"com\xC2\xB9", "com\xC2\xB9"},
        {"console.gly", std::nullopt},
        {"com10", std::nullopt},
        {"xcon.gly", std::nullopt},
        {"lpt", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, device] : names) EXPECT_EQ(reservedDeviceName(name), device) << name;

    TempFolder root;
    for (const std::string name : {"con.gly", "NUL", "COM1", "lpt1.gly", "AUX", "prn.gly"}) {
        const fs::path file = root.path() / pathOf(name);
        // Without a dot, find returns npos and substr keeps the whole name, so "NUL" stays "NUL"
        // while "con.gly" becomes "con".
        const std::string reason = "Windows reserves the name " + name.substr(0, name.find('.')) +
                                   " for a device, with any extension.";
        EXPECT_EQ(failureOf(readLines(file)),
                  "The file " + textOf(file) + " could not be read: " + reason);
        EXPECT_EQ(failureOf(LoadFrameset(file)),
                  "The file " + textOf(file) + " could not be read: " + reason);
        EXPECT_EQ(failureOf(writeLines(file, {"x"})),
                  "The file " + textOf(file) + " could not be written: " + reason);
        // Checked after each name, so a refused write that still created something is pinned to
        // the name that caused it.
        EXPECT_EQ(namesIn(root.path()), std::vector<std::string>{}) << name;
    }
}

// Through the window: saving and loading a frameset by a device's name.
TEST(WindowsFiles, TheFilePanelTellsADeviceNameIsReserved) {
    StartedWindow app;
    app.makeFrames({"keep"});
    // The folder is read from the window's state at each call, so the expected text follows the
    // folder the panel shows at that moment.
    const auto reserved = [&](const std::string& file, const std::string& what) {
        const std::string& folder = app.window.state().filePanel.dirFolder;
        return oneMessage("The file " + folder + "\\" + file + " could not be " + what +
                          ": Windows reserves the name " + file.substr(0, file.find('.')) +
                          " for a device, with any extension.");
    };
    app.window.mnufilesave_Click();
    app.window.userEditsFileName("con");
    app.window.cmdopen_Click();
    // Saving adds .gly to the typed name, and the name is still refused with the extension on it.
    EXPECT_EQ(app.dialogs.messages, reserved("con.gly", "written"));
    app.dialogs.messages.clear();
    app.window.mnufileload_Click();
    app.window.userEditsFileName("NUL");
    app.window.cmdopen_Click();
    EXPECT_EQ(app.dialogs.messages, reserved("NUL", "read"));
    // The refused load must leave the frames already in the window as they were.
    EXPECT_EQ(app.names(), std::vector<std::string>{"keep"});
}

// Paths that begin with two backslashes (a network share, a pipe) are used
// and shown as given, not read from the working folder's drive.
TEST(WindowsFiles, PathsWithTwoLeadingBackslashesAreTakenAsGiven) {
    StartedWindow app;
    app.makeFrames({"a"});
    WindowArrangement::setGameFolder(app.window, "\\\\.\\pipe\\glyphane\\");
    app.window.mnufileexport_Click();
    ASSERT_EQ(app.dialogs.messages.size(), 1u);
    // Only the start is compared, because the reason after it comes from Windows and can differ
    // between systems.
    EXPECT_TRUE(app.dialogs.messages[0].text.starts_with(
        "The file \\\\.\\pipe\\glyphane\\name.cfg could not be written: "))
        << app.dialogs.messages[0].text;

    app.dialogs.messages.clear();
    app.window.mnufileload_Click();
    app.window.userEditsFileName("\\\\nowhere\\share\\x.gly");
    app.window.cmdopen_Click();
    ASSERT_EQ(app.dialogs.messages.size(), 1u);
    EXPECT_TRUE(app.dialogs.messages[0].text.starts_with(
        "The file \\\\nowhere\\share\\x.gly could not be read: "))
        << app.dialogs.messages[0].text;
    EXPECT_EQ(pathFrom("C:\\work", "\\\\.\\pipe\\x"), fs::path("\\\\.\\pipe\\x"));
    // Even the ".." stays in place, so a path of this kind is not shortened either.
    EXPECT_EQ(fullPathOf("\\\\server\\share\\a\\..\\x.gly"),
              fs::path("\\\\server\\share\\a\\..\\x.gly"));
}

TEST(WindowsFiles, AReadOnlyFileIsRefusedAndKept) {
    StartedWindow app;
    app.makeFrames({"a"});
    const fs::path script = pathOf(app.window.state().gameDir) / "name.cfg";
    writeBytes(script, "kept\r\n");
    ASSERT_TRUE(SetFileAttributesW(script.c_str(), FILE_ATTRIBUTE_READONLY));
    app.window.mnufileexport_Click();
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("The file " + textOf(script) + " could not be written: it is read-only."));
    EXPECT_EQ(fileBytes(script), "kept\r\n");
    EXPECT_TRUE(GetFileAttributesW(script.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(namesIn(script.parent_path()), std::vector<std::string>{"name.cfg"});
    // Windows refuses to delete a file that carries the read-only attribute, so it is cleared
    // before the test's folder is cleaned up.
    SetFileAttributesW(script.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Makes `link` a symbolic link to `target`. Wine makes none: its
// CreateSymbolicLinkW reports success and leaves no link behind.
bool makeLink(const fs::path& link, const fs::path& target) {
    // The flag lets an account without administrator rights make the link where developer mode is
    // on. GetFileAttributesW looks at the link itself rather than its target, so it shows whether
    // a link is really there.
    return CreateSymbolicLinkW(link.c_str(), target.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
           GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(WindowsFiles, WritesThroughALinkToItsTarget) {
    TempFolder root;
    fs::create_directories(root.path() / "real");
    const fs::path target = root.path() / "real" / "name.cfg";
    writeBytes(target, "old\r\n");
    if (!makeLink(root.path() / "name.cfg", target))
        GTEST_SKIP() << "this system makes no file links";
    EXPECT_EQ(failureOf(writeLines(root.path() / "name.cfg", {"new"})), std::nullopt);
    EXPECT_EQ(fileBytes(target), "new\r\n");
    EXPECT_EQ(namesIn(root.path() / "real"), std::vector<std::string>{"name.cfg"});
    // Moving a finished file over the link's path would leave an ordinary file there and the
    // target unchanged. This check and the one on the target's bytes rule that out.
    EXPECT_TRUE(GetFileAttributesW((root.path() / "name.cfg").c_str()) &
                FILE_ATTRIBUTE_REPARSE_POINT)
        << "still a link";
}

TEST(WindowsSearch, TheLastMatchInDepthFirstOrderWinsAcrossUnicodeAndLongPaths) {
    TempFolder root;
    const fs::path deep = longFolderBelow(root.path() / "b");
    for (const fs::path& folder :
         {root.path() / "a" / pathOf(kAccented), deep, root.path() / "c" / pathOf(kCyrillic)}) {
        // The name is in capitals here and in small letters in the junction test, yet both are
        // searched for with the same constant, so the match must ignore case. The path found keeps
        // the spelling on disk.
        makeFile(folder / "SP_PAK2.PK3");
    }
    makeFile(root.path() / "c" / "other.pk3");
    const auto found = SearchFolder(root.path(), kGameFileName);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, root.path() / "c" / pathOf(kCyrillic) / "SP_PAK2.PK3");

    // With "c" gone the last match is the one under "b", whose path is longer than 260 characters,
    // so the walk has to reach that depth to find it.
    removeTree(root.path() / "c");
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName), deep / "SP_PAK2.PK3");
    removeTree(root.path());
}

TEST(WindowsSearch, FollowsNoJunction) {
    TempFolder root;
    makeFile(root.path() / "elsewhere" / "sp_pak2.pk3");
    makeFile(root.path() / "a" / "sp_pak2.pk3");
    std::error_code error;
    // The overload with an error code doesn't throw, so a system that refuses the link skips the
    // test instead of failing it.
    fs::create_directory_symlink(root.path() / "elsewhere", root.path() / "z link", error);
    if (error)
        GTEST_SKIP() << "this system makes no folder links: " << error.message();
    // Listed last, the link would win if it were followed.
    EXPECT_EQ(SearchFolder(root.path(), kGameFileName), root.path() / "elsewhere" / "sp_pak2.pk3");
}

TEST(WindowsSearch, TheDriveAnswerIsALetter) {
    // A drive is a letter, alone or followed by a colon or by a colon and a backslash, and its
    // case is kept: "d:" gives "d:\". A folder on a drive is no drive, and an empty answer gives
    // no root even though "C:\" is passed as the second argument.
    const std::vector<std::pair<std::string, std::optional<fs::path>>> cases = {
        {"C", fs::path("C:\\")},     {"d:", fs::path("d:\\")}, {"E:\\", fs::path("E:\\")},
        {"C:\\Games", std::nullopt}, {"~/rtcw", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [answer, root] : cases)
        EXPECT_EQ(searchRootFor(answer, "C:\\"), root) << answer;
}

}  // namespace
}  // namespace gly::testing
