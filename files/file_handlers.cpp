// The File menu, the file panel's controls and "Change Bind": saving and
// loading framesets, the panel's lists following one another, and the export
// of the game script.

#include <algorithm>
#include <filesystem>

#include "app/main_window.h"
#include "files/export_check.h"
#include "files/frameset.h"
#include "files/game_keys.h"
#include "files/platform.h"
#include "files/script_export.h"
#include "files/text_file.h"

namespace gly {
namespace fs = std::filesystem;
namespace {

// The two captions are also the panel's mode: cmdopen_Click compares the button's text with them
// to tell a save from a load.
const std::string kOpenCaption = "Open";
const std::string kSaveCaption = "Save";
const std::string kBindPrompt = "Please enter a valid RTCW bind.";
const std::string kBindTitle = "Bind key...";
constexpr int kEnterKey = 13;

// The list controls raise their change only on a real change; a list that
// cannot show the value keeps its old one.
void setDrive1(MainWindow& window, int index) {
    // The change handlers call one another, down to File1_PathChange, which comes back to setDir1
    // and setDrive1. This equality test and the one in setDir1 end that round.
    if (window.filePanel.driveIndex == index)
        return;
    window.filePanel.driveIndex = index;
    window.Drive1_Change();
}

void setDir1(MainWindow& window, const std::string& folder) {
    if (normalFolder(folder) == window.filePanel.dirFolder)
        return;
    if (window.filePanel.showFolder(folder))
        window.Dir1_Change();
}

bool setFile1(MainWindow& window, const std::string& folder) {
    // A folder already listed counts as success, so Dir1_Change goes on to bring the path box up
    // to date; the files are not read again.
    if (normalFolder(folder) == window.filePanel.fileFolder)
        return true;
    if (window.filePanel.listFiles(folder))
        return false;
    window.File1_PathChange();
    return true;
}

// The process's working folder, where the lists start.
std::string startFolder(const MainWindow& window) {
    const fs::path& working = window.ports().workingFolder;
    std::error_code ec;
    // Made absolute because driveOf matches a folder's text against roots such as "/", and a
    // relative folder does not start with one.
    return (working.empty() ? fs::current_path(ec) : fs::absolute(working, ec)).string();
}

// Reads the lists again, so that files and drives that came or went since
// show; the first time at the process's working folder.
void refreshFilePanel(MainWindow& window) {
    FilePanel& panel = window.filePanel;
    const std::string start = startFolder(window);
    const std::string folder = panel.dirFolder.empty() ? start : panel.dirFolder;
    const std::string fileFolder = panel.fileFolder.empty() ? start : panel.fileFolder;
    // The drives come first: showFolder looks up the drive of the folder it shows and stores the
    // folder there.
    panel.readDrives();
    panel.showFolder(folder);
    panel.listFiles(fileFolder);
    // Assigned directly, not through setDrive1, so no Drive1_Change runs and moves the folder
    // again.
    panel.driveIndex = panel.driveOf(panel.dirFolder);
}

void openFilePanel(MainWindow& window, const std::string& mode) {
    window.windowWidth = kWideWidth;
    window.filePanel.cmdopenCaption = mode;
    window.filePanel.txtfilename.clear();
    window.filePanel.txtpath.clear();
    refreshFilePanel(window);
}

// The folder list's folder, a separator and the file name.
fs::path panelFilePath(const FilePanel& panel, const std::string& fileName) {
    std::string path = panel.dirFolder;
    // The folder comes from the folder list, not from the path box. A root such as "/" already
    // ends in a separator, so "a.gly" gives "/a.gly"; other folders come out of normalFolder
    // without one.
    if (path.empty() || path.back() != kPathSeparator)
        path += kPathSeparator;
    return path + fileName;
}

void saveFrameset(MainWindow& window) {
    FilePanel& panel = window.filePanel;
    std::string name = panel.txtfilename;
    // A name that already has the extension stays as it is, so saving again under the name in the
    // box does not double it.
    if (!name.ends_with(kFramesetExtension))
        name += kFramesetExtension;
    if (auto error = SaveFrameset(panelFilePath(panel, name), window.entries, window.frameTimes)) {
        window.dialogs().message(*error);
        return;
    }
    panel.txtfilename = name;
    window.cmdcancel_Click();
    window.caption = window.titlePrefix + name;
}

void loadFrameset(MainWindow& window) {
    const std::string name = window.filePanel.txtfilename;
    LoadResult loaded = LoadFrameset(panelFilePath(window.filePanel, name));
    // A refused file returns before the list is cleared, so the frames in the window stay.
    if (loaded.refusal) {
        window.dialogs().message(*loaded.refusal);
        return;
    }
    window.mnuclearlist_Click();
    window.entries = std::move(loaded.frameset.entries);
    window.selected.assign(window.entries.size(), false);
    // Fills only the leading slots, as many as the file gave. The rest keep what the clear above
    // left in them, so the clear has to run first.
    std::copy(loaded.frameset.times.begin(), loaded.frameset.times.end(),
              window.frameTimes.begin());
    window.cmdcancel_Click();
    window.caption = window.titlePrefix + name;
}

// The folder that holds files matching the typed path (a folder ending with
// a separator stands for all its files), read from the folder list's folder
// when relative; nothing when no ordinary file matches.
std::optional<std::string> folderOfTypedFiles(const std::string& typed, const std::string& base) {
    const fs::path path(typed);
    const fs::path folder = fs::path(base) / path.parent_path();
    std::string pattern = path.filename().string();
    if (pattern.empty())
        pattern = "*";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Keeps a failed status query on one file apart from the errors that end the scan.
        std::error_code ignored;
        if (matchesPattern(it->path().filename().string(), pattern) &&
            it->is_regular_file(ignored)) {
            return normalFolder(folder.string());
        }
    }
    return std::nullopt;
}

}  // namespace

void MainWindow::mnufileload_Click() {
    openFilePanel(*this, kOpenCaption);
}

void MainWindow::mnufilesave_Click() {
    openFilePanel(*this, kSaveCaption);
}

// Only narrows the window. The lists and text boxes keep their contents until openFilePanel clears
// the boxes and reads the lists again.
void MainWindow::cmdcancel_Click() {
    windowWidth = kNarrowWidth;
}

void MainWindow::cmdopen_Click() {
    if (filePanel.txtfilename.empty())
        return;
    if (filePanel.cmdopenCaption == kSaveCaption) {
        saveFrameset(*this);
    } else if (filePanel.cmdopenCaption == kOpenCaption) {
        loadFrameset(*this);
    }
}

void MainWindow::Drive1_Change() {
    // The index -1 gets here from File1_PathChange when no listed drive holds the folder.
    if (filePanel.driveIndex < 0 ||
        filePanel.driveIndex >= static_cast<int>(filePanel.drives.size())) {
        return;
    }
    const Drive drive = filePanel.drives[filePanel.driveIndex];
    std::error_code ec;
    // A drive not shown yet has an empty current folder, and a remembered one may have gone since;
    // both fall back to the root.
    const std::string folder =
        fs::is_directory(drive.currentFolder, ec) ? drive.currentFolder : drive.root;
    if (auto reason = folderUnreadable(folder)) {
        // The folder list has not moved yet, so the index goes back to the drive of the folder it
        // still shows. Assigning it directly raises no second change.
        filePanel.driveIndex = filePanel.driveOf(filePanel.dirFolder);
        dialogs().message("The drive " + drive.label + " cannot be read: " + *reason + ".");
        return;
    }
    setDir1(*this, folder);
}

void MainWindow::Dir1_Change() {
    // A folder the file list refuses ends this quietly.
    if (!setFile1(*this, filePanel.dirFolder))
        return;
    filePanel.txtpath = filePanel.dirFolder;
}

void MainWindow::File1_Click() {
    if (filePanel.fileIndex < 0 ||
        filePanel.fileIndex >= static_cast<int>(filePanel.files.size())) {
        return;
    }
    filePanel.txtfilename = filePanel.files[filePanel.fileIndex];
    filePanel.txtpath = filePanel.fileFolder;
}

void MainWindow::File1_DblClick() {
    // Works on the name box, which File1_Click has to fill first. With the panel in save mode, a
    // double click saves to that file.
    cmdopen_Click();
}

void MainWindow::File1_PathChange() {
    setDir1(*this, filePanel.fileFolder);
    setDrive1(*this, filePanel.driveOf(filePanel.dirFolder));
}

void MainWindow::txtpath_KeyPress(int code) {
    if (code != kEnterKey || filePanel.txtpath.empty())
        return;
    // The typed pattern only finds the folder; the file list keeps its own "*.gly" filter.
    if (auto folder = folderOfTypedFiles(filePanel.txtpath, filePanel.dirFolder)) {
        setFile1(*this, *folder);
    }
}

void MainWindow::userChoosesDrive(int index) {
    // Checked here as well, because setDrive1 stores the index before Drive1_Change looks at its
    // range.
    if (index < 0 || index >= static_cast<int>(filePanel.drives.size()))
        return;
    setDrive1(*this, index);
}

void MainWindow::userOpensFolder(const std::string& folder) {
    setDir1(*this, folder);
}

void MainWindow::userSelectsFile(int index) {
    if (index < 0 || index >= static_cast<int>(filePanel.files.size()))
        return;
    // There is no test for a real change: picking the selected file again writes its name back
    // into a box the user has edited.
    filePanel.fileIndex = index;
    File1_Click();
}

void MainWindow::mnufileexport_Click() {
    const auto lines = BuildScript(entries, frameTimes, bindKey);
    // The same lines are checked, written and measured, so the messages speak of the script on
    // disk. A refusal comes before the write and leaves an earlier script as it was; the summary
    // comes after it and does not hold back the closing message.
    if (auto refusal = exportRefusal(entries, frameTimes, lines)) {
        dialogs().message(*refusal);
        return;
    }
    if (auto error = writeLines(ports().workingFolder / scriptPath(gameDir), lines)) {
        dialogs().message(*error);
        return;
    }
    if (auto summary = exportCheckSummary(entries, frameTimes, textFileBytes(lines).size())) {
        dialogs().message(*summary);
    }
    dialogs().message(exportMessage(frameCount(), bindKey), kExportTitle);
}

void MainWindow::mnuchangebind_Click() {
    const auto answer = dialogs().input(kBindPrompt, kBindTitle, bindKey);
    if (!answer || answer->empty())
        return;
    const auto key = gameKeyName(*answer);
    if (!key) {
        dialogs().message("\"" + *answer + "\" is not a key the game knows. " + kGameKeyNamesHint +
                          " The bind key stays " + bindKey + ".");
        return;
    }
    bindKey = *key;
}

}  // namespace gly
