#include "files/ui/file_panel_view.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "app/ui/layout.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

QLabel* addLabel(QWidget* window, const char* name, const char* caption, Qt::Alignment alignment,
                 const QFont& font, int left, int top, int width, int height) {
    auto* label = new QLabel(QString::fromLatin1(caption), window);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(font);
    placeAt(label, left, top, width, height);
    return label;
}

// The current row without touching the selection the user sees.
void showCurrentRow(QListWidget* list, int row) {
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
// shown only while the window is wide; places below are inside it. They are
// made when the panel first opens, which spares start-up their cost.
FilePanelView::FilePanelView(ViewContext context, QWidget* window)
    : QObject(window), context_(context), panel_(new QWidget(window)) {
    constexpr int kPanelLeft = 5130;
    constexpr int kPanelHeight = 5985;
    panel_->setObjectName(QStringLiteral("filePanel"));
    placeAt(panel_, kPanelLeft, 0, kWideWidth - kPanelLeft, kPanelHeight);
    panel_->hide();
    addLine(panel_, "Line1", 0, 45, 0, 5940);
}

void FilePanelView::buildControls() {
    addLabel(panel_, "Label3", "File Load and Save", Qt::AlignHCenter, arialFont(12), 180, 135,
             4920, 285);
    buildLists(panel_);
    buildBoxesAndButtons(panel_);
    showToolTips(panel_);
    controlsMade_ = true;
}

void FilePanelView::buildLists(QWidget* panel) {
    MainWindow& core = context_.core;

    files_ = new QListWidget(panel);
    files_->setObjectName(QStringLiteral("File1"));
    placeAt(files_, 180, 495, 2490, 2430);
    context_.focus.track(files_, Control::File1);
    connect(files_, &QListWidget::currentRowChanged, this,
            [this, &core](int row) { run([&core, row] { core.userSelectsFile(row); }); });
    connect(files_, &QListWidget::itemClicked, this, [this, &core](QListWidgetItem* item) {
        const int row = files_->row(item);
        run([&core, row] { core.userSelectsFile(row); });
    });
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this, &core] { run([&core] { core.File1_DblClick(); }); });

    folders_ = new QListWidget(panel);
    folders_->setObjectName(QStringLiteral("Dir1"));
    placeAt(folders_, 2760, 495, 2325, 2790);
    context_.focus.track(folders_, Control::Dir1);
    // A folder opens on a double click or Enter, as in a folder list.
    connect(folders_, &QListWidget::itemActivated, this, [this, &core](QListWidgetItem* item) {
        const std::string folder = toFileSystemText(item->data(Qt::UserRole).toString());
        run([&core, folder] { core.userOpensFolder(folder); });
    });

    drives_ = new QComboBox(panel);
    drives_->setObjectName(QStringLiteral("Drive1"));
    placeAtNaturalHeight(drives_, 180, 3060, 2490);
    context_.focus.track(drives_, Control::Drive1);
    connect(drives_, &QComboBox::activated, this,
            [this, &core](int index) { run([&core, index] { core.userChoosesDrive(index); }); });
}

void FilePanelView::buildBoxesAndButtons(QWidget* panel) {
    MainWindow& core = context_.core;
    const Qt::Alignment right = Qt::AlignRight;
    addLabel(panel, "Label2", "Path to File", right, arialFont(), 135, 3555, 975, 255);
    addLabel(panel, "Label1", "Filename", right, arialFont(), 150, 3960, 975, 255);

    path_ = new QLineEdit(panel);
    path_->setObjectName(QStringLiteral("txtpath"));
    placeAt(path_, 1260, 3510, 3855, 285);
    context_.focus.track(path_, Control::txtpath);
    connect(path_, &QLineEdit::textEdited, this, [this, &core](const QString& text) {
        run([&core, typed = toFileSystemText(text)] { core.userEditsPath(typed); });
    });
    connect(path_, &QLineEdit::returnPressed, this,
            [this, &core] { run([&core] { core.txtpath_KeyPress(kEnterKey); }); });

    fileName_ = new QLineEdit(panel);
    fileName_->setObjectName(QStringLiteral("txtfilename"));
    placeAt(fileName_, 1260, 3915, 3855, 285);
    context_.focus.track(fileName_, Control::txtfilename);
    connect(fileName_, &QLineEdit::textEdited, this, [this, &core](const QString& text) {
        run([&core, typed = toFileSystemText(text)] { core.userEditsFileName(typed); });
    });
    // Enter in the file name box saves or loads, as the action button does.
    connect(fileName_, &QLineEdit::returnPressed, this,
            [this, &core] { run([&core] { core.cmdopen_Click(); }); });

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cancel->setObjectName(QStringLiteral("cmdcancel"));
    cancel->setFont(arialFont());
    placeAt(cancel, 2790, 4320, 1095, 375);
    context_.focus.track(cancel, Control::cmdcancel);
    connect(cancel, &QPushButton::clicked, this,
            [this, &core] { run([&core] { core.cmdcancel_Click(); }); });

    open_ = new QPushButton(QStringLiteral("Open"), panel);
    open_->setObjectName(QStringLiteral("cmdopen"));
    open_->setFont(arialFont());
    placeAt(open_, 3990, 4320, 1095, 375);
    context_.focus.track(open_, Control::cmdopen);
    connect(open_, &QPushButton::clicked, this,
            [this, &core] { run([&core] { core.cmdopen_Click(); }); });
}

// A closed panel is not kept up to date; it is filled as it opens.
void FilePanelView::refresh() {
    const bool open = context_.core.filePanelOpen();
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
    showPanel(open);
}

// The file name box takes the focus as the panel opens, once the handler that
// opened it has returned: the move is the user's, as a click into the box is.
void FilePanelView::showPanel(bool open) {
    if (panel_->isHidden() != open)
        return;
    panel_->setVisible(open);
    if (open) {
        QTimer::singleShot(0, fileName_, [this] {
            if (panel_->isVisible())
                fileName_->setFocus(Qt::OtherFocusReason);
        });
    }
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
    if (drives_->currentIndex() != panel.driveIndex)
        drives_->setCurrentIndex(panel.driveIndex);
}

void FilePanelView::showFolders() {
    const FilePanel& panel = context_.core.state().filePanel;
    if (panel.folderRows == shownFolders_)
        return;
    const QSignalBlocker blocker(folders_);
    folders_->clear();
    const QIcon openIcon = folders_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = folders_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = -1;
    for (const FolderRow& row : panel.folderRows) {
        const QString indent(row.indent * kFolderIndent, QLatin1Char(' '));
        auto* item = new QListWidgetItem(row.open ? openIcon : closedIcon,
                                         indent + fromFileSystemText(row.name), folders_);
        item->setData(Qt::UserRole, fromFileSystemText(row.path));
        if (row.open)
            current = folders_->count() - 1;
    }
    showCurrentRow(folders_, current);
    shownFolders_ = panel.folderRows;
}

void FilePanelView::showFiles() {
    const FilePanel& panel = context_.core.state().filePanel;
    const QSignalBlocker blocker(files_);
    if (panel.files != shownFiles_) {
        files_->clear();
        for (const auto& name : panel.files) files_->addItem(fromFileSystemText(name));
        shownFiles_ = panel.files;
    }
    showCurrentRow(files_, panel.fileIndex);
}

}  // namespace gly
