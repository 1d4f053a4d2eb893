/*
 * Reads the file system for the panel's drive, folder and file lists, and holds the name and
 * pattern matching they need. Mount points or drive letters become roots, readDrives turns these
 * into drives, and showFolder and listFiles fill the other two lists from a folder first put
 * through normalFolder. driveOf ties a folder to its drive by comparing text, so both must be
 * written the same way. showFolder uses the drives held at that moment, so readDrives has to run
 * before it. Both list fillers gather into locals and store them last, so a failure leaves the old
 * list standing.
 */
#include "files/file_panel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace gly {
namespace fs = std::filesystem;
namespace {

char folded(char c) {
    // The cast matters: tolower is undefined for negative values, which bytes above 127 are where
    // char is signed. Folding goes byte by byte, so a letter of several bytes is not folded as a
    // whole.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Letter case ignored, then byte order: the order the lists show names in.
bool listedBefore(const std::string& a, const std::string& b) {
    const auto byFoldedChar = [](char x, char y) { return folded(x) < folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byFoldedChar)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byFoldedChar)) {
        return false;
    }
    // Reached when the names differ in letter case at most. Byte order then settles it, "A.gly"
    // before "a.gly", so the sort has one fixed result.
    return a < b;
}

bool sameFileName(std::string_view a, std::string_view b) {
    if (kFileNameCase == FileNameCase::Counts)
        return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return folded(x) == folded(y); });
}

bool isSeparator(char c) {
    return c == '/' || c == kPathSeparator;
}

// Whether `folder` is `root` or lies below it.
bool folderIsOn(const std::string& folder, const std::string& root) {
    // An empty root holds nothing, and a folder shorter than the root cannot lie below it.
    if (root.empty() || folder.size() < root.size())
        return false;
    if (!sameFileName(std::string_view(folder).substr(0, root.size()), root))
        return false;
    // The match must end at a folder boundary: "/media/stick2" starts with "/media/stick", but the
    // next character is "2", so it is not on it. A root that ends in a separator, such as "/", has
    // its boundary already.
    return folder.size() == root.size() || isSeparator(root.back()) ||
           isSeparator(folder[root.size()]);
}

bool isHidden(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

std::string driveLabel(const std::string& root) {
    if (kFileNameCase == FileNameCase::Counts)
        return root;
    // The root "C:\" is shown as "c:"; the root itself keeps its capital.
    std::string label = root.substr(0, 2);
    std::transform(label.begin(), label.end(), label.begin(), folded);
    return label;
}

#ifndef _WIN32
// A mount point as /proc/self/mounts writes it, with its octal escapes
// (a blank is "\040") read back.
std::string unescapedMountPoint(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // For "my\040stick" the three digits after the backslash are 040, octal for 32, a blank.
        // The extra step of 3 and the loop's own take i past all four characters. A backslash
        // without three octal digits after it is copied as it is.
        const std::string digits = field[i] == '\\' ? field.substr(i + 1, 3) : "";
        if (digits.size() == 3 && digits.find_first_not_of("01234567") == std::string::npos) {
            out += static_cast<char>(std::stoi(digits, nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string> systemMountPoints() {
    std::vector<std::string> points;
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, point;
        // Splitting at blanks is enough, because a blank inside a mount point arrives escaped. The
        // rest of the line is not needed.
        if (fields >> device >> point)
            points.push_back(unescapedMountPoint(point));
    }
    return points;
}
#endif

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0;
    size_t starAt = std::string_view::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // A star first stands for nothing, and its place is kept in case the text after it
            // fails to match. A later star replaces an earlier one, as going back to the last one
            // is enough.
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (starAt != std::string_view::npos) {
            // Lets the last star take one more character and tries again behind it. For "a.b.gly"
            // against "*.gly", the first "." matches but "b" is not "g", so the star grows until
            // it covers "a.b" and the rest fits.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so only stars, which can stand for nothing, may be left in the
    // pattern. An empty name thus matches "" and "*" but not "?".
    return p == pattern.size();
}

fs::path typedFilePath(const std::string& folder, const std::string& typed,
                       [[maybe_unused]] const std::string& homeFolder) {
    std::string name = typed;
#ifndef _WIN32
    // Only a "~" standing alone or before "/" means the home folder: with home "/home/u",
    // "~/x.gly" becomes "/home/u/x.gly", while "~x.gly" stays an ordinary name.
    if (!homeFolder.empty() && (name == "~" || name.starts_with("~/")))
        name = homeFolder + name.substr(1);
#endif
    return pathFrom(pathOf(folder), pathOf(name));
}

std::string systemHomeFolder() {
#ifdef _WIN32
    return {};
#else
    const char* home = std::getenv("HOME");
    // An unset HOME gives an empty text, which turns off "~" in typedFilePath and adds no home
    // mount in userDriveRoots.
    return home ? home : "";
#endif
}

std::vector<std::string> userDriveRoots(const std::vector<std::string>& mountPoints,
                                        const std::string& homeFolder) {
    std::vector<std::string> roots{"/"};
    std::string homeMount = "/";
    std::vector<std::string> media;
    for (const auto& point : mountPoints) {
        // Of the mount points that hold the home folder the longest is the one it lives on. With
        // "/", "/home", "/proc" and "/media/stick" mounted and home "/home/u", the roots become
        // "/", "/home" and "/media/stick".
        if (folderIsOn(homeFolder, point) && point.size() > homeMount.size())
            homeMount = point;
        const bool removable = folderIsOn(point, "/media") || folderIsOn(point, "/run/media") ||
                               folderIsOn(point, "/mnt");
        // A file system mounted on /media or /run/media itself only holds the places for media and
        // is left out; one mounted right on /mnt is listed.
        const bool mediaFolderItself = point == "/media" || point == "/run/media";
        if (removable && !mediaFolderItself)
            media.push_back(point);
    }
    if (homeMount != "/")
        roots.push_back(homeMount);
    std::sort(media.begin(), media.end(), listedBefore);
    for (const auto& point : media) {
        // A point mounted twice, or a home mount that lies under /media, is listed once.
        if (std::find(roots.begin(), roots.end(), point) == roots.end())
            roots.push_back(point);
    }
    return roots;
}

std::vector<std::string> systemDriveRoots() {
#ifdef _WIN32
    std::vector<std::string> roots;
    const DWORD present = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit 0 stands for drive A, so bit 2 gives "C:\".
        if (present & (1u << i))
            roots.push_back(std::string(1, static_cast<char>('A' + i)) + ":\\");
    }
    return roots;
#else
    return userDriveRoots(systemMountPoints(), systemHomeFolder());
#endif
}

std::string normalFolder(const std::string& folder) {
    if (folder.empty())
        return folder;
    fs::path path = pathOf(folder).lexically_normal();
    // Normalizing keeps a closing separator: "/media/stick/../x/" becomes "/media/x/", which has
    // no file name part, and its parent is "/media/x". A root has no relative part and keeps its
    // separator. This works on the text alone and does not follow links.
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return textOf(path);
}

Done folderReadable(const std::string& folder) {
#ifdef _WIN32
    WIN32_FIND_DATAW entry;
    HANDLE listing = FindFirstFileExW((pathOf(folder) / L"*").c_str(), FindExInfoBasic, &entry,
                                      FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE)
        return Failure{windowsErrorText(GetLastError())};
    FindClose(listing);
#else
    std::error_code ec;
    // Opening the listing is the test, since a folder can exist and still be closed to this user.
    fs::directory_iterator listing(pathOf(folder), ec);
    if (ec)
        return Failure{ec.message()};
#endif
    return {};
}

void FilePanel::readDrives(const std::vector<std::string>& roots) {
    std::vector<Drive> read;
    for (const auto& root : roots) {
        Drive drive{root, driveLabel(root), {}};
        for (const auto& old : drives) {
            if (old.root == root)
                drive.currentFolder = old.currentFolder;
        }
        read.push_back(drive);
    }
    drives = std::move(read);
    // Positions may have shifted with the new list, so the index is found again from the shown
    // folder.
    driveIndex = driveOf(dirFolder);
}

int FilePanel::driveOf(const std::string& folder) const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(drives.size()); ++i) {
        // The longest root wins: "/home/u" is on both "/" and "/home" and belongs to "/home".
        const bool longer = best < 0 || drives[i].root.size() > drives[best].root.size();
        if (folderIsOn(folder, drives[i].root) && longer)
            best = i;
    }
    return best;
}

Done FilePanel::showFolder(const std::string& folder) {
    const std::string shown = normalFolder(folder);
    std::error_code ec;
    if (shown.empty() || !fs::is_directory(pathOf(shown), ec))
        return Failure{"it is not a folder"};
    const int drive = driveOf(shown);
    const fs::path root = drive >= 0 ? pathOf(drives[drive].root) : pathOf(shown).root_path();

    std::vector<FolderRow> rows{{textOf(root), textOf(root), 0, true}};
    fs::path path = root;
    for (const auto& part : pathOf(shown).lexically_relative(root)) {
        // The relative path is "." when the drive's root itself is shown; the root already has its
        // row.
        if (part == ".")
            continue;
        path /= part;
        // The indent is the number of rows so far. For root "/home" and folder "/home/u/a" the
        // rows get 0, 1 and 2, and the subfolders below get 3.
        rows.push_back({textOf(part), textOf(path), static_cast<int>(rows.size()), true});
    }
    std::vector<std::string> subfolders;
    // A folder that may not be read is still shown, with its open rows and no subfolders, because
    // denied permission gives an empty listing here and no error.
    for (fs::directory_iterator
             it(pathOf(shown), fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = textOf(it->path().filename());
        if (!isHidden(name) && it->is_directory(ec))
            subfolders.push_back(name);
    }
    std::sort(subfolders.begin(), subfolders.end(), listedBefore);
    const int indent = static_cast<int>(rows.size());
    for (const auto& name : subfolders) {
        rows.push_back({name, textOf(pathOf(shown) / pathOf(name)), indent, false});
    }

    folderRows = std::move(rows);
    dirFolder = shown;
    // Drive1_Change comes back to this folder when the drive is chosen again.
    if (drive >= 0)
        drives[drive].currentFolder = shown;
    return {};
}

Done FilePanel::listFiles(const std::string& folder) {
    const std::string listed = normalFolder(folder);
    std::error_code ec;
    fs::directory_iterator it(pathOf(listed), ec);
    if (ec)
        return Failure{ec.message()};
    std::vector<std::string> names;
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = textOf(it->path().filename());
        std::error_code ignored;
        if (!isHidden(name) && matchesPattern(name, kFilePattern) && it->is_regular_file(ignored)) {
            names.push_back(name);
        }
    }
    // An error halfway through drops the partial list instead of showing it as complete.
    if (ec)
        return Failure{ec.message()};
    std::sort(names.begin(), names.end(), listedBefore);

    // Taken before the files are replaced, since the old index means nothing in the new list.
    const std::string selectedName =
        fileIndex >= 0 && fileIndex < static_cast<int>(files.size()) ? files[fileIndex] : "";
    const auto kept = std::find(names.begin(), names.end(), selectedName);
    // The selection follows the name, not the position, and only within the same folder; a file of
    // the same name elsewhere is not selected.
    fileIndex = sameFileName(listed, fileFolder) && kept != names.end()
                    ? static_cast<int>(kept - names.begin())
                    : -1;
    fileFolder = listed;
    files = std::move(names);
    return {};
}

}  // namespace gly
