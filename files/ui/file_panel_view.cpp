/*
 * Mirrors the file panel state kept by the core in Qt widgets and hands what the user does there
 * back to the core. Data flows one way in each direction: a refresh copies drives, folders, files
 * and texts from the state into the controls, while signal handlers pass rows, indexes and typed
 * text to MainWindow calls wrapped in run. Copies of what was last shown let a refresh leave
 * unchanged lists alone. The controls must be built before anything is shown in them, so refresh
 * does that on the first opening.
 */
#include "files/ui/file_panel_view.h"

#include <QSignalBlocker>
#include <QStyle>

#include "app/ui/control_factory.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

// The current row without touching the selection the user sees.
void showCurrentRow(QListWidget* list, int row) {
    // Leaving a row that is already current alone keeps the user's scroll position, as
    // scrollToItem could move the list on every refresh.
    if (list->currentRow() == row)
        return;
    if (row < 0) {
        list->setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
}

}  // namespace

// The panel's controls sit on one area right of the frame list's column,
// shown only while the window is wide. They are made when the panel first
// opens, which spares start-up their cost; its line is there from the
// start, as the window's layout follows it.
FilePanelView::FilePanelView(ViewContext context, QWidget* window)
    : QObject(window), context_(context), panel_(makeControl("filePanel", window, context.focus)) {
    panel_->hide();
    makeControl("Line1", panel_, context_.focus);
}

void FilePanelView::buildControls() {
    // The controls must exist first: both connect steps look them up by name.
    makeControlsIn(panel_, context_.focus);
    connectLists();
    connectBoxesAndButtons();
    showToolTips(panel_);
    controlsMade_ = true;
}

void FilePanelView::connectLists() {
    MainWindow& core = context_.core;

    files_ = controlIn<QListWidget>(panel_, "File1");
    connect(files_, &QListWidget::currentRowChanged, this,
            [this, &core](int row) { run([&core, row] { core.userSelectsFile(row); }); });
    // A click on the row that is already current changes no row, so currentRowChanged stays silent
    // and this signal reports the click instead.
    connect(files_, &QListWidget::itemClicked, this, [this, &core](QListWidgetItem* item) {
        const int row = files_->row(item);
        run([&core, row] { core.userSelectsFile(row); });
    });
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this, &core] { run([&core] { core.File1_DblClick(); }); });

    folders_ = controlIn<QListWidget>(panel_, "Dir1");
    // A folder opens on a double click or Enter, as in a folder list.
    connect(folders_, &QListWidget::itemActivated, this, [this, &core](QListWidgetItem* item) {
        // The path is copied out of the item before the core is called, because showFolders
        // deletes the items when it refills the list.
        const std::string folder = toFileSystemText(item->data(Qt::UserRole).toString());
        run([&core, folder] { core.userOpensFolder(folder); });
    });

    drives_ = controlIn<QComboBox>(panel_, "Drive1");
    connect(drives_, &QComboBox::activated, this,
            [this, &core](int index) { run([&core, index] { core.userChoosesDrive(index); }); });
}

void FilePanelView::connectBoxesAndButtons() {
    MainWindow& core = context_.core;

    path_ = controlIn<QLineEdit>(panel_, "txtpath");
    // textEdited fires for typing only, not for text set by the program, so a refresh does not
    // come back as an edit.
    connect(path_, &QLineEdit::textEdited, this, [this, &core](const QString& text) {
        run([&core, typed = toFileSystemText(text)] { core.userEditsPath(typed); });
    });
    connect(path_, &QLineEdit::returnPressed, this,
            [this, &core] { run([&core] { core.txtpath_KeyPress(kEnterKey); }); });

    fileName_ = controlIn<QLineEdit>(panel_, "txtfilename");
    connect(fileName_, &QLineEdit::textEdited, this, [this, &core](const QString& text) {
        run([&core, typed = toFileSystemText(text)] { core.userEditsFileName(typed); });
    });
    // Enter in the file name box saves or loads, as the action button does.
    connect(fileName_, &QLineEdit::returnPressed, this,
            [this, &core] { run([&core] { core.cmdopen_Click(); }); });

    connect(controlIn<QPushButton>(panel_, "cmdcancel"), &QPushButton::clicked, this,
            [this, &core] { run([&core] { core.cmdcancel_Click(); }); });
    open_ = controlIn<QPushButton>(panel_, "cmdopen");
    connect(open_, &QPushButton::clicked, this,
            [this, &core] { run([&core] { core.cmdopen_Click(); }); });
}

// A closed panel is not kept up to date; it is filled as it opens.
void FilePanelView::refresh() {
    const bool open = context_.core.filePanelOpen();
    // The list and box pointers are set only by buildControls, so this must come before the show
    // calls below.
    if (open && !controlsMade_)
        buildControls();
    if (open) {
        const FilePanel& panel = context_.core.state().filePanel;
        showDrives();
        showFolders();
        showFiles();
        showText(path_, fromFileSystemText(panel.txtpath));
        showText(fileName_, fromFileSystemText(panel.txtfilename));
        showCaption(open_, panel.cmdopenCaption);
    }
    // Comes last, so that an opening panel appears already filled.
    showPanel(open);
}

void FilePanelView::showPanel(bool open) {
    // isHidden tells whether the panel itself was hidden, whatever the window's state; with the
    // panel hidden and open false, true differs from false and nothing is done.
    if (panel_->isHidden() != open)
        return;
    panel_->setVisible(open);
}

void FilePanelView::showDrives() {
    const FilePanel& panel = context_.core.state().filePanel;
    std::vector<std::string> labels;
    for (const Drive& drive : panel.drives) labels.push_back(drive.label);
    const QSignalBlocker blocker(drives_);
    if (labels != shownDrives_) {
        drives_->clear();
        for (const auto& label : labels) drives_->addItem(fromFileSystemText(label));
        shownDrives_ = labels;
    }
    // Set after any refill, since clearing and adding items moves the box's index by itself.
    if (drives_->currentIndex() != panel.driveIndex)
        drives_->setCurrentIndex(panel.driveIndex);
}

void FilePanelView::showFolders() {
    const FilePanel& panel = context_.core.state().filePanel;
    if (panel.folderRows == shownFolders_)
        return;
    // Keeps the refill from reaching the handlers as if the user had acted.
    const QSignalBlocker blocker(folders_);
    folders_->clear();
    const QIcon openIcon = folders_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = folders_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = -1;
    for (const FolderRow& row : panel.folderRows) {
        const QString indent(row.indent * kFolderIndent, QLatin1Char(' '));
        auto* item = new QListWidgetItem(row.open ? openIcon : closedIcon,
                                         indent + fromFileSystemText(row.name), folders_);
        // The visible text is only the indented name, so the full path travels with the item for
        // itemActivated to read.
        item->setData(Qt::UserRole, fromFileSystemText(row.path));
        // The last open row wins: with rows open, open, closed, current becomes 0, then 1, and
        // stays 1. With none open it stays -1, which selects nothing.
        if (row.open)
            current = folders_->count() - 1;
    }
    showCurrentRow(folders_, current);
    shownFolders_ = panel.folderRows;
}

void FilePanelView::showFiles() {
    const FilePanel& panel = context_.core.state().filePanel;
    // Without this, clearing the list or setting its row would emit currentRowChanged and call
    // userSelectsFile from within a refresh.
    const QSignalBlocker blocker(files_);
    if (panel.files != shownFiles_) {
        files_->clear();
        for (const auto& name : panel.files) files_->addItem(fromFileSystemText(name));
        shownFiles_ = panel.files;
    }
    // Runs even when the names are unchanged, as fileIndex can change alone; after a refill it
    // restores the row that clear dropped.
    showCurrentRow(files_, panel.fileIndex);
}

}  // namespace gly
