#include "app/ui/main_window_view.h"

#include <QActionGroup>
#include <QFile>
#include <QIcon>
#include <QMenuBar>
#include <QStatusBar>

#include "app/ui/frame_list_group.h"
#include "app/ui/game_name_status.h"
#include "app/ui/layout.h"
#include "app/ui/preview_group.h"
#include "app/ui/text_edge.h"
#include "editor/ui/palette_view.h"
#include "files/ui/file_panel_view.h"

namespace gly {
namespace {

constexpr int kClientHeight = 5985;  // twips
const QString kIconPath = QStringLiteral(":/icons/glyphane.svg");
// Group frames with their caption set into the top border line.
const QString kGroupFrameStyle = QStringLiteral(
    "QGroupBox { border: 2px groove palette(mid); border-radius: 0px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
    " left: 6px; padding: 0px 2px; }");

}  // namespace

MainWindowView::MainWindowView(MainWindow& core)
    : core_(core),
      runner_([this] { refresh(); }),
      focus_(new FocusTracker(core, runner_, this)),
      shortcutsFirst_(new MenuShortcutsFirst(this)) {
    setObjectName(QStringLiteral("frmMain"));
    if (QFile::exists(kIconPath))
        setWindowIcon(QIcon(kIconPath));

    auto* client = new QWidget(this);
    client->setFont(plainFont());
    client->setStyleSheet(kGroupFrameStyle);
    setCentralWidget(client);
    const ViewContext context{core_, runner_, *focus_};
    frameList_ = new FrameListGroup(context, client);
    palette_ = new PaletteView(context, client);
    preview_ = new PreviewGroup(context, client);
    filePanel_ = new FilePanelView(context, client);

    buildMenus();
    buildTimers();
    buildStatusBar();
    runner_.refresh();
}

MainWindowView::~MainWindowView() {
    // The areas' widgets go first, while the runner they report to still exists.
    // Deleted in place: taken out first, they would be restyled as a window.
    delete centralWidget();
}

void MainWindowView::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    addMenuEntry(file, "mnuclearlist", "&Clear List", {}, [this] { core_.mnuclearlist_Click(); });
    addMenuEntry(file, "mnufileload", "&Load Frameset", QKeySequence(Qt::CTRL | Qt::Key_O),
                 [this] { core_.mnufileload_Click(); });
    addMenuEntry(file, "mnufilesave", "&Save Frameset", QKeySequence(Qt::CTRL | Qt::Key_S),
                 [this] { core_.mnufilesave_Click(); });
    addMenuEntry(file, "mnufileexport", "&Export Script", QKeySequence(Qt::CTRL | Qt::Key_E),
                 [this] { core_.mnufileexport_Click(); });
    addMenuEntry(file, "mnuimportscript", "&Import Script...", QKeySequence(Qt::CTRL | Qt::Key_I),
                 [this] { core_.mnuimportscript_Click(); });
    if (core_.offersAnimation()) {
        addMenuEntry(file, "mnuexportanimation", "Export &Animation...", {},
                     [this] { core_.mnuexportanimation_Click(); });
    }
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuoptions"));
    addMenuEntry(options, "mnuchangebind", "Change &Bind", {},
                 [this] { core_.mnuchangebind_Click(); });
    buildGameMenu(options);
}

// Options > Game: one checked entry per game the core knows.
void MainWindowView::buildGameMenu(QMenu* options) {
    QMenu* games = options->addMenu(QStringLiteral("&Game"));
    games->setObjectName(QStringLiteral("mnugame"));
    auto* group = new QActionGroup(games);
    for (const GameProfile& game : gameProfiles()) {
        QAction* entry = games->addAction(QString::fromStdString(game.title));
        entry->setObjectName(QString::fromStdString("mnugame_" + game.key));
        entry->setCheckable(true);
        group->addAction(entry);
        gameEntries_.push_back(entry);
        connect(entry, &QAction::triggered, this,
                [this, id = game.id] { runner_.run([this, id] { core_.mnugame_Click(id); }); });
    }
}

void MainWindowView::addMenuEntry(QMenu* menu, const char* name, const char* caption,
                                  const QKeySequence& keys, HandlerRunner::Action handler) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    shortcutsFirst_->add(keys);
    connect(action, &QAction::triggered, this,
            [this, handler = std::move(handler)] { runner_.run(handler); });
}

void MainWindowView::buildTimers() {
    timers_ = {
        new TimerDriver(
            core_.state().tmrbox, runner_, [this] { core_.tmrbox_Timer(); }, this),
        new TimerDriver(
            core_.state().tmrFlash, runner_, [this] { core_.tmrFlash_Timer(); }, this),
        new TimerDriver(
            core_.state().tmrplay, runner_, [this] { core_.tmrplay_Timer(); }, this),
    };
}

void MainWindowView::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setFont(plainFont());
    bar->setSizeGripEnabled(false);  // the window has a fixed size
    gameNameStatus_ = new GameNameStatus(bar);
    bar->addWidget(gameNameStatus_, 1);
}

void MainWindowView::refresh() {
    showWindowState();
    showGameChoice();
    frameList_->refresh();
    palette_->refresh();
    preview_->refresh();
    filePanel_->refresh();
    gameNameStatus_->refresh(core_);
    for (TimerDriver* timer : timers_) timer->sync();
    focus_->apply();
}

void MainWindowView::showGameChoice() {
    const auto games = gameProfiles();
    for (size_t i = 0; i < games.size(); ++i) {
        const bool chosen = games[i].id == core_.state().game;
        if (gameEntries_[i]->isChecked() != chosen)
            gameEntries_[i]->setChecked(chosen);
    }
}

void MainWindowView::showWindowState() {
    // The caption ends with a frameset's file name.
    const QString caption = fromFileSystemText(core_.state().caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    // The menu bar above the client area and the status bar below it.
    const QSize size(pixelsOfTwips(core_.state().windowWidth), menuBar()->sizeHint().height() +
                                                           pixelsOfTwips(kClientHeight) +
                                                           statusBar()->sizeHint().height());
    if (this->size() != size || minimumSize() != size)
        setFixedSize(size);
}

}  // namespace gly
