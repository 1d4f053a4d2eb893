// The File menu, the file panel's controls and "Change Bind": saving and
// loading framesets, the panel's lists following one another, and the export
// of the game script.

#include <algorithm>
#include <filesystem>

#include "app/main_window.h"
#include "app/user_action.h"
#include "files/export_check.h"
#include "files/frameset.h"
#include "files/game_keys.h"
#include "files/platform.h"
#include "files/script_export.h"
#include "files/text_file.h"

namespace gly {
namespace fs = std::filesystem;
namespace {

const std::string kBindPrompt = "Please enter a valid RTCW bind.";
const std::string kBindTitle = "Bind key...";
const std::string kNothingToExportMessage =
    "The frame list is empty: there is nothing to export. " + kScriptFileName +
    " was left as it was.";

// The process's working folder, where the lists start.
std::string startFolder(const fs::path& working) {
    // With an error code these calls report a failure through `ec` instead of throwing.
    std::error_code ec;
    return textOf(working.empty() ? fs::current_path(ec) : fs::absolute(working, ec));
}

// The file the name box names: a full path as typed, else a name in the
// folder list's folder.
fs::path panelFilePath(const FilePanel& panel, const std::string& fileName) {
    return typedFilePath(panel.dirFolder, fileName, systemHomeFolder());
}

// The folder that holds files matching the typed path (a folder ending with
// a separator stands for all its files), read from the folder list's folder
// when relative; nothing when no ordinary file matches.
std::optional<std::string> folderOfTypedFiles(const std::string& typed, const std::string& base) {
    const fs::path path = pathOf(typed);
    const fs::path folder = pathOf(base) / path.parent_path();
    std::string pattern = textOf(path.filename());
    if (pattern.empty())
        pattern = "*";
    std::error_code ec;
    // A folder that cannot be opened or read on sets `ec`, which ends the loop, and the result is
    // nothing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, because the loop stops on `ec`: one entry whose type cannot be
        // read must not end the search.
        std::error_code ignored;
        if (matchesPattern(textOf(it->path().filename()), pattern) &&
            it->is_regular_file(ignored)) {
            return normalFolder(textOf(folder));
        }
    }
    return std::nullopt;
}

}  // namespace

// The list controls raise their change only on a real change; a list that
// cannot show the value keeps its old one.
void MainWindow::setDrive1(int index) {
    // The lists' handlers call each other's setters in a circle: drive to folder, folder to files,
    // files back to folder and drive. The early return on an equal value in each setter is what
    // ends the circle.
    if (filePanel.driveIndex == index)
        return;
    filePanel.driveIndex = index;
    Drive1_Change();
}

void MainWindow::setDir1(const std::string& folder) {
    if (normalFolder(folder) == filePanel.dirFolder)
        return;
    if (filePanel.showFolder(folder))
        Dir1_Change();
}

bool MainWindow::setFile1(const std::string& folder) {
    // A folder already shown counts as success, so that Dir1_Change goes on to fill the path box.
    if (normalFolder(folder) == filePanel.fileFolder)
        return true;
    if (!filePanel.listFiles(folder))
        return false;
    File1_PathChange();
    return true;
}

// Reads the lists again, so that files and drives that came or went since
// show; the first time at the process's working folder.
void MainWindow::refreshFilePanel() {
    // Works on the panel directly and not through the setters, so no change handler runs and the
    // name and path boxes keep their text.
    const std::string start = startFolder(ports().workingFolder);
    const std::string folder = filePanel.dirFolder.empty() ? start : filePanel.dirFolder;
    const std::string fileFolder = filePanel.fileFolder.empty() ? start : filePanel.fileFolder;
    filePanel.readDrives(ports().driveRoots());
    filePanel.showFolder(folder);
    filePanel.listFiles(fileFolder);
    // Comes last, since it needs both the drives just read and the folder now shown.
    filePanel.driveIndex = filePanel.driveOf(filePanel.dirFolder);
}

// The mode is the caption of the panel's button and also what cmdopen_Click goes by to save or
// load. Whatever is to follow a save must be set after this call, which clears it.
void MainWindow::openFilePanel(const std::string& mode) {
    windowWidth = kWideWidth;
    afterSave_ = AfterSave::Nothing;
    filePanel.cmdopenCaption = mode;
    filePanel.txtfilename.clear();
    filePanel.txtpath.clear();
    refreshFilePanel();
}

void MainWindow::saveFrameset() {
    std::string name = filePanel.txtfilename;
    if (!name.ends_with(kFramesetExtension))
        name += kFramesetExtension;
    const fs::path file = panelFilePath(filePanel, name);
    if (const auto fault = framesetPathFault(file)) {
        dialogs().message(*fault + " Nothing was saved.");
        return;
    }
    std::error_code ec;
    // Saving again to the frameset's own file asks nothing; the question is only for another file
    // that exists.
    if (file != framesetFile() && fs::exists(file, ec) &&
        !dialogs().confirmReplace(name + " already exists. Replace it?")) {
        return;
    }
    // A failed save leaves the panel open, with the name as typed and the follow-up still set.
    if (!saveToFile(file))
        return;
    filePanel.txtfilename = name;
    // Copied first because cmdcancel_Click, which closes the panel, resets afterSave_.
    const AfterSave then = afterSave_;
    cmdcancel_Click();
    caption = titlePrefix + textOf(file.filename());
    // Comes last, so that what follows starts with the panel closed and the caption already set
    // for the saved file.
    continueAfterSave(then);
}

// Reads the whole file before it touches the window: on a bad path or a failed load the user gets
// the reason, the present frames stay and the result is false.
bool MainWindow::takeFramesetFrom(const fs::path& path, const std::string& name) {
    if (const auto fault = framesetPathFault(path)) {
        dialogs().message(*fault + " Nothing was loaded.");
        return false;
    }
    Outcome<Frameset> loaded = LoadFrameset(path);
    if (!loaded) {
        dialogs().message(loaded.reason());
        return false;
    }
    Frameset frameset = *std::move(loaded);
    replaceFrameset(std::move(frameset.entries), frameset.times);
    // Marked only once the new frames are in, as the saved state stands for what was loaded.
    markSaved(path);
    rememberFrameset(path);
    caption = titlePrefix + name;
    return true;
}

void MainWindow::loadFrameset() {
    const fs::path file = panelFilePath(filePanel, filePanel.txtfilename);
    // After a failed load the panel stays open for another choice.
    if (takeFramesetFrom(file, textOf(file.filename())))
        cmdcancel_Click();
}

void MainWindow::openGivenFrameset(const std::string& file) {
    const fs::path path = pathOf(file);
    takeFramesetFrom(path, textOf(path.filename()));
}

void MainWindow::mnufileload_Click() {
    // The order matters: a disabled item must not raise the matter of unsaved changes.
    if (enabled("mnufileload") && unsavedChangesSettled(AfterSave::Load))
        openFilePanel(kOpenCaption);
}

void MainWindow::mnufilesave_Click() {
    openFilePanel(kSaveCaption);
}

// Also the way a finished save or load closes the panel. It drops what was to follow a save, so a
// cancelled save does not lead on to a clear or a load.
void MainWindow::cmdcancel_Click() {
    windowWidth = kNarrowWidth;
    afterSave_ = AfterSave::Nothing;
}

// A save that makes way for a load, a clear or an import is named after
// what follows.
std::string MainWindow::panelStepName() const {
    if (filePanel.cmdopenCaption == kOpenCaption || afterSave_ == AfterSave::OpenRecent)
        return "Load Frameset";
    switch (afterSave_) {
        case AfterSave::Clear:
            return "Clear List";
        case AfterSave::New:
            return "New";
        case AfterSave::Import:
            return "Import Script";
        default:
            return "Save Frameset";
    }
}

void MainWindow::cmdopen_Click() {
    if (filePanel.txtfilename.empty() || !enabled("cmdopen"))
        return;
    // The name is worked out before the save starts, while afterSave_ still tells what follows;
    // saveFrameset resets it on the way.
    const UserAction action(*this, panelStepName());
    if (filePanel.cmdopenCaption == kSaveCaption) {
        saveFrameset();
    } else if (filePanel.cmdopenCaption == kOpenCaption) {
        loadFrameset();
    }
}

void MainWindow::Drive1_Change() {
    if (filePanel.driveIndex < 0 ||
        filePanel.driveIndex >= static_cast<int>(filePanel.drives.size())) {
        return;
    }
    const Drive drive = filePanel.drives[filePanel.driveIndex];
    std::error_code ec;
    // Goes to the folder last current on the drive while that still exists, else to the drive's
    // root.
    const std::string folder =
        fs::is_directory(drive.currentFolder, ec) ? drive.currentFolder : drive.root;
    if (const Done readable = folderReadable(folder); !readable) {
        // Set directly, because setDrive1 would run this handler again. The list shows the old
        // drive again before the message appears.
        filePanel.driveIndex = filePanel.driveOf(filePanel.dirFolder);
        dialogs().message("The drive " + drive.label + " cannot be read: " + readable.reason() +
                          ".");
        return;
    }
    setDir1(folder);
}

void MainWindow::Dir1_Change() {
    // A folder the file list refuses ends this quietly.
    if (!setFile1(filePanel.dirFolder))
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
    cmdopen_Click();
}

// Brings the other two lists after the file list. When a typed path moved the files, setDir1 runs
// Dir1_Change, whose setFile1 finds the folder already shown, and the path box is filled. When the
// folder list started it, setDir1 finds nothing to do.
void MainWindow::File1_PathChange() {
    setDir1(filePanel.fileFolder);
    setDrive1(filePanel.driveOf(filePanel.dirFolder));
}

void MainWindow::txtpath_KeyPress(int code) {
    // Other keys only edit the text; the path is looked up on Enter.
    if (code != kEnterKey || filePanel.txtpath.empty())
        return;
    // A path that matches no ordinary file leaves the lists and the typed text as they are.
    if (auto folder = folderOfTypedFiles(filePanel.txtpath, filePanel.dirFolder)) {
        setFile1(*folder);
    }
}

void MainWindow::userChoosesDrive(int index) {
    if (index < 0 || index >= static_cast<int>(filePanel.drives.size()))
        return;
    setDrive1(index);
}

void MainWindow::userOpensFolder(const std::string& folder) {
    setDir1(folder);
}

void MainWindow::userSelectsFile(int index) {
    if (index < 0 || index >= static_cast<int>(filePanel.files.size()))
        return;
    // Set without a comparison, unlike the drive and folder: choosing the same file again fills
    // the name box again after the user has typed over it.
    filePanel.fileIndex = index;
    File1_Click();
}

// Builds and checks the script in memory and writes it last, so an empty list or a refusal leaves
// the script on disk as it was.
void MainWindow::mnufileexport_Click() {
    if (frameCount() == 0) {
        dialogs().message(kNothingToExportMessage);
        return;
    }
    const auto& entries = frames.entries();
    const auto lines = BuildScript(entries, frames.times(), bindKey);
    if (auto refusal = exportRefusal(entries, frames.times(), lines, gameProfile())) {
        dialogs().message(*refusal);
        return;
    }
    const fs::path script = pathFrom(ports().workingFolder, scriptPath(gameDir));
    if (const Done written = writeLines(script, lines); !written) {
        dialogs().message(written.reason());
        return;
    }
    // Remarks that do not stop an export: the script is already written, and they are shown before
    // the closing message.
    if (auto summary = exportCheckSummary(entries, frames.times(), textFileBytes(lines).size(),
                                          gameProfile())) {
        dialogs().message(*summary);
    }
    dialogs().message(
        exportMessage(frameCount(), bindKey) + "\r    Full path = " + textOf(fullPathOf(script)),
        kExportTitle);
}

void MainWindow::mnuchangebind_Click() {
    const auto answer = dialogs().input(kBindPrompt, kBindTitle, bindKey);
    // A cancelled box and an empty answer both keep the present key, without a message.
    if (!answer || answer->empty())
        return;
    const auto key = gameKeyName(*answer);
    if (!key) {
        dialogs().message("\"" + *answer + "\" is not a key the game knows. " + kGameKeyNamesHint +
                          " The bind key stays " + bindKey + ".");
        return;
    }
    // Stores the name that gameKeyName gave back, not the text as typed.
    bindKey = *key;
}

}  // namespace gly
