#pragma once
// The window's own file panel: its drive, folder and file lists and its two
// text boxes. The lists read the file system here; how they follow one
// another (the change handlers) is the main window's.

#include <filesystem>
#include <optional>

#include "files/outcome.h"
#include <string>
#include <string_view>
#include <vector>

namespace gly {

// An entry of the drive list: a drive, or on systems without drives a
// mounted file system a user would pick.
struct Drive {
    std::string root;           // "/", "/media/stick", "C:\"
    std::string label;          // as the list shows it: the root, or "c:"
    std::string currentFolder;  // the folder the folder list last showed on it
};

// A row of the folder list: the open folders from the drive's root down to
// the current folder, then the current folder's subfolders.
struct FolderRow {
    std::string name;  // as the row shows it
    std::string path;
    int indent = 0;
    bool open = false;  // the current folder or one above it
    bool operator==(const FolderRow&) const = default;
};

// Blanks before a folder row's name per level, as both views show it.
constexpr int kFolderIndent = 3;

// Whether `name` matches a file pattern of "*" and "?", letter case ignored.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The file that a name typed into the file name box stands for: a full
// path as it is ("/tmp/x.gly", "C:\x.gly", and where names start at a home
// folder, "~/x.gly" below `homeFolder`), any other name read from `folder`.
std::filesystem::path typedFilePath(const std::string& folder, const std::string& typed,
                                    const std::string& homeFolder);

// The user's home folder, where "~" leads; empty on systems without one.
std::string systemHomeFolder();

// The drives a user would pick from a system's mount points: the root, the
// file system holding the home folder, and removable media under /media,
// /run/media and /mnt. The root comes first.
std::vector<std::string> userDriveRoots(const std::vector<std::string>& mountPoints,
                                        const std::string& homeFolder);

// The drive roots of this system: its drives, or its user mount points.
std::vector<std::string> systemDriveRoots();

// The same folder written one way: no "." or "..", no closing separator
// except at a root.
std::string normalFolder(const std::string& folder);

// Whether a folder can be opened and listed; the system's reason when not.
Done folderReadable(const std::string& folder);

struct FilePanel {
    static constexpr std::string_view kFilePattern = "*.gly";

    std::string cmdopenCaption = "Open";
    std::string txtpath;
    std::string txtfilename;

    // Drive1
    std::vector<Drive> drives;
    int driveIndex = -1;
    // Dir1
    std::string dirFolder;
    std::vector<FolderRow> folderRows;
    // File1: the names in its folder that match the pattern, and the selected one.
    std::string fileFolder;
    std::vector<std::string> files;
    int fileIndex = -1;

    // Takes these drive roots as the drive list, keeping each remaining
    // drive's folder.
    void readDrives(const std::vector<std::string>& roots);
    // The drive that holds `folder` (the one with the longest root), or -1.
    int driveOf(const std::string& folder) const;
    // Shows `folder` in the folder list and remembers it as its drive's
    // folder; fails, with nothing changed, when it is not a folder.
    Done showFolder(const std::string& folder);
    // Lists the matching files of `folder`; fails with the system's reason,
    // with nothing changed, when it cannot be listed. A selected name that
    // is still there stays selected.
    Done listFiles(const std::string& folder);
};

}  // namespace gly
