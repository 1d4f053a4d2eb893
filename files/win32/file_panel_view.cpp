#include "files/win32/file_panel_view.h"

#include <algorithm>
#include <string_view>

#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"

namespace gly::win32 {
namespace {

void showRows(HWND list, const std::vector<std::wstring>& rows) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const auto& row : rows)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

int selectedRow(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
}

// The core's names of the panel's parts, in the order of Part.
constexpr std::string_view kPartNames[] = {"File1",   "Dir1",        "Drive1",
                                           "txtpath", "txtfilename", "cmdopen"};

}  // namespace

FilePanelView::FilePanelView(ViewContext context) : context_(context) {
    Layout& layout = context_.layout;
    firstPlaced_ = layout.count();
    context_.addControls("filePanel");
    endPlaced_ = layout.count();
    for (int part = 0; part < kParts; ++part) parts_[part] = layout.control(kPartNames[part]);
}

bool FilePanelView::command(int id, int code) {
    int part = 0;
    while (part < kParts && controlIdOf(kPartNames[part]) != id) ++part;
    if (part == kParts)
        return false;
    MainWindow& core = context_.core;
    HWND control = parts_[part];
    switch (part) {
        case kFiles:
            if (code == LBN_SELCHANGE) {
                const int row = selectedRow(control);
                context_.run([&core, row] { core.userSelectsFile(row); });
            } else if (code == LBN_DBLCLK) {
                context_.run([&core] { core.File1_DblClick(); });
            }
            break;
        case kFolders:
            // A folder opens on a double click or Enter, as in a folder list.
            if (code == LBN_DBLCLK)
                openSelectedFolder();
            break;
        case kDrives:
            if (code == CBN_SELENDOK) {
                const int index = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
                context_.run([&core, index] { core.userChoosesDrive(index); });
            }
            break;
        case kPath:
        case kFileName:
            // A refresh sets the boxes while the runner is busy; only the
            // user's edits go to the core.
            if (code == EN_CHANGE && !context_.runner.busy()) {
                const std::string typed = fileTextOfWide(windowText(control));
                if (part == kPath)
                    context_.run([&core, typed] { core.userEditsPath(typed); });
                else
                    context_.run([&core, typed] { core.userEditsFileName(typed); });
            }
            break;
        default:
            return false;
    }
    return true;
}

bool FilePanelView::enterPressed(HWND focused) {
    if (focused == parts_[kFolders]) {
        openSelectedFolder();
        return true;
    }
    if (focused == parts_[kPath]) {
        context_.run([this] { context_.core.txtpath_KeyPress(kEnterKey); });
        return true;
    }
    // In the file name box or the file list, Enter saves or loads as the
    // action button does.
    if (focused == parts_[kFileName] || focused == parts_[kFiles]) {
        context_.run([this] { context_.core.cmdopen_Click(); });
        return true;
    }
    return false;
}

void FilePanelView::openSelectedFolder() {
    const int row = selectedRow(parts_[kFolders]);
    if (row < 0 || row >= static_cast<int>(shownFolders_.size()))
        return;
    const std::string folder = shownFolders_[row].path;
    context_.run([this, folder] { context_.core.userOpensFolder(folder); });
}

// The panel shows only while the window is wide: a window made wider by the
// user must not show it closed.
void FilePanelView::refresh() {
    const bool open = context_.core.filePanelOpen();
    if (open != shownOpen_) {
        context_.layout.show(firstPlaced_, endPlaced_, open);
        shownOpen_ = open;
    }
    const FilePanel& panel = context_.core.state().filePanel;
    showDrives();
    showFolders();
    showFiles();
    showText(parts_[kPath], wideOfFileText(panel.txtpath));
    showText(parts_[kFileName], wideOfFileText(panel.txtfilename));
    showText(parts_[kOpen], buttonCaption(panel.cmdopenCaption));
}

void FilePanelView::showDrives() {
    const FilePanel& panel = context_.core.state().filePanel;
    std::vector<std::string> labels;
    for (const Drive& drive : panel.drives) labels.push_back(drive.label);
    HWND drives = parts_[kDrives];
    if (labels != shownDrives_) {
        SendMessageW(drives, CB_RESETCONTENT, 0, 0);
        for (const auto& label : labels)
            SendMessageW(drives, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(wideOfFileText(label).c_str()));
        shownDrives_ = labels;
    }
    if (SendMessageW(drives, CB_GETCURSEL, 0, 0) != panel.driveIndex)
        SendMessageW(drives, CB_SETCURSEL, panel.driveIndex, 0);
}

void FilePanelView::showFolders() {
    const FilePanel& panel = context_.core.state().filePanel;
    if (panel.folderRows == shownFolders_)
        return;
    std::vector<std::wstring> rows;
    int current = -1;
    for (const FolderRow& row : panel.folderRows) {
        rows.push_back(std::wstring(static_cast<size_t>(row.indent * kFolderIndent), L' ') +
                       wideOfFileText(row.name));
        if (row.open)
            current = static_cast<int>(rows.size()) - 1;
    }
    showRows(parts_[kFolders], rows);
    SendMessageW(parts_[kFolders], LB_SETCURSEL, current, 0);
    shownFolders_ = panel.folderRows;
}

void FilePanelView::showFiles() {
    const FilePanel& panel = context_.core.state().filePanel;
    const bool listedAnew = panel.files != shownFiles_;
    if (listedAnew) {
        std::vector<std::wstring> rows;
        for (const auto& name : panel.files) rows.push_back(wideOfFileText(name));
        showRows(parts_[kFiles], rows);
        shownFiles_ = panel.files;
    }
    // Set when the core's choice changed, not whenever the list differs: a
    // press selects its row at once, and the core hears of it only at the
    // release, which a refresh in between must not undo.
    if (listedAnew || panel.fileIndex != shownFileIndex_) {
        SendMessageW(parts_[kFiles], LB_SETCURSEL, panel.fileIndex, 0);
        shownFileIndex_ = panel.fileIndex;
    }
}

}  // namespace gly::win32
