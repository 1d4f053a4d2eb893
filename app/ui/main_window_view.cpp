#include "app/ui/main_window_view.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QShortcut>
#include <QStatusBar>

#include "app/ui/control_factory.h"
#include "app/ui/frame_list_group.h"
#include "app/ui/game_name_status.h"
#include "app/ui/game_view_group.h"
#include "app/ui/layout.h"
#include "app/ui/preview_group.h"
#include "app/ui/resource_picture.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"
#include "editor/ui/palette_view.h"
#include "files/ui/file_panel_view.h"

namespace gly {

MainWindowView::MainWindowView(MainWindow& core)
    : core_(core),
      runner_([this] { refresh(); }),
      focus_(new FocusTracker(core, runner_, this)),
      shortcutsFirst_(new MenuShortcutsFirst(this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(programIcon());

    // The controls sit on a client area that scrolls where the screen is
    // too short for the window even with the frame list shortened.
    auto* client = new QWidget;
    client->setFont(plainFont());
    client->installEventFilter(this);
    client_ = client;
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(client);
    setCentralWidget(scroller);
    const ViewContext context{core_, runner_, *focus_};
    frameList_ = new FrameListGroup(context, client);
    palette_ = new PaletteView(context, client);
    preview_ = new PreviewGroup(context, client);
    gameView_ = new GameViewGroup(context, client);
    filePanel_ = new FilePanelView(context, client);
    followWindowSize();

    buildMenus();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this,
            [this] { runner_.run([this] { core_.userPressesEscape(); }); });
    buildTimers();
    buildStatusBar();
    showToolTips(this);
    findGreyable();
    runner_.refresh();
}

MainWindowView::~MainWindowView() {
    // The areas' widgets go first, while the runner they report to still exists.
    // Deleted in place: taken out first, they would be restyled as a window.
    delete centralWidget();
}

// With more room, the frame list and its name field take it; the controls
// right of the list, the file panel, the palette and the preview keep their
// size and move along, so the scoreboard is never cut. With less, the list
// gives it the same way. Here the file panel is one area holding its
// controls, and it and its line reach down to the window's bottom, which
// the description does not ask.
void MainWindowView::followWindowSize() {
    for (const ControlDescription& control : windowControls()) {
        unsigned follow = control.follow;
        if (control.name == "filePanel" || control.name == "Line1")
            follow |= kGrowsTaller;
        if (follow != kStays)
            growing_.add(findChild<QWidget*>(nameOf(control.name)), follow);
    }
}

// The client area's size beyond its own (less where the screen is short)
// goes to the frame list.
bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        room_ = client_->size() - ownClientSize();
        room_.setWidth(std::max(0, room_.width()));
        growing_.apply(room_);
    }
    return QMainWindow::eventFilter(watched, event);
}

QSize MainWindowView::ownClientSize() const {
    return {pixelsOfTwips(core_.state().windowWidth), pixelsOfTwips(core_.clientHeight())};
}

// The menus as the core describes them, each line in its menu.
void MainWindowView::buildMenus() {
    for (const MenuTitle& title : menuTitles()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title.caption));
        menu->setObjectName(nameOf(title.name));
        for (const MenuDescription& line : menuLines()) {
            if (line.menu == title.name)
                addMenuLine(menu, line);
        }
    }
}

void MainWindowView::addMenuLine(QMenu* menu, const MenuDescription& line) {
    switch (line.line) {
        case MenuLine::Entry:
            if (!line.needsAnimation || core_.offersAnimation())
                addMenuEntry(menu, line);
            break;
        case MenuLine::Separator:
            menu->addSeparator();
            break;
        case MenuLine::Recent:
            buildRecentMenu(menu, line);
            break;
        case MenuLine::Games:
            buildGameMenu(menu, line);
            break;
    }
}

// Files that went since the list was kept show greyed.
void MainWindowView::buildRecentMenu(QMenu* menu, const MenuDescription& line) {
    recent_ = menu->addMenu(QString::fromUtf8(line.caption));
    recent_->setObjectName(nameOf(line.name));
    connect(recent_, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> entries = recent_->actions();
        for (qsizetype i = 0; i < entries.size(); ++i)
            entries[i]->setEnabled(core_.recentFramesetExists(static_cast<int>(i)));
    });
}

// One checked entry per game the core knows.
void MainWindowView::buildGameMenu(QMenu* menu, const MenuDescription& line) {
    QMenu* games = menu->addMenu(QString::fromUtf8(line.caption));
    games->setObjectName(nameOf(line.name));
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

// A key the entry only shows stays with the focused control (Delete is the
// list's, and a text box keeps it).
void MainWindowView::addMenuEntry(QMenu* menu, const MenuDescription& entry) {
    QString caption = QString::fromStdString(menuCaption(entry, core_));
    if (!entry.shownKey.empty())
        caption += QLatin1Char('\t') + QString::fromUtf8(entry.shownKey);
    QAction* action = menu->addAction(caption);
    action->setObjectName(nameOf(entry.name));
    QList<QKeySequence> keys;
    for (const KeyChord& chord : entry.keys) {
        if (chord)
            keys << keySequenceOf(chord);
    }
    action->setShortcuts(keys);
    for (const QKeySequence& sequence : keys) shortcutsFirst_->add(sequence);
    action->setCheckable(entry.checked != nullptr);
    connect(action, &QAction::triggered, this, [this, handler = entry.handler] {
        runner_.run([&core = core_, handler] { (core.*handler)(); });
    });
    if (entry.checked || entry.words)
        changingEntries_.emplace_back(action, &entry);
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    if (!core_.state().programEnded)
        runner_.run([this] { core_.mnuexit_Click(); });
    if (core_.state().programEnded)
        event->accept();
    else
        event->ignore();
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
    gameNameStatus_ = new GameNameStatus(bar);
    bar->addWidget(gameNameStatus_, 1);
    // A note stands in the name status's place, even one shown before the
    // window first was.
    connect(bar, &QStatusBar::messageChanged, gameNameStatus_,
            [this](const QString& note) { gameNameStatus_->setVisible(note.isEmpty()); });
    gameCutStatus_ = new GameCutStatus(bar);
    bar->addPermanentWidget(gameCutStatus_);
}

void MainWindowView::refresh() {
    showWindowState();
    showGameChoice();
    showMenus();
    frameList_->refresh();
    palette_->refresh();
    preview_->refresh();
    gameView_->refresh();
    filePanel_->refresh();
    gameNameStatus_->refresh(core_);
    gameCutStatus_->refresh(core_);
    showStatusNote();
    for (TimerDriver* timer : timers_) timer->sync();
    showGreyed();
    focus_->apply();
    // The user quit; the window closes once the handler has returned.
    if (core_.state().programEnded && isVisible())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// A new note shows in the status bar for a few seconds.
void MainWindowView::showStatusNote() {
    const QString note = toQString(core_.state().statusNote);
    if (note == shownNote_)
        return;
    shownNote_ = note;
    if (note.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(note, kStatusNoteMilliseconds);
}

void MainWindowView::showMenus() {
    for (const auto& [action, entry] : changingEntries_) {
        if (entry->checked)
            action->setChecked(core_.state().*entry->checked);
        if (entry->words) {
            const QString caption = QString::fromStdString(menuCaption(*entry, core_));
            if (action->text() != caption)
                action->setText(caption);
        }
    }
    showRecentFramesets();
}

// The core's names find the controls and menu entries it may grey; the
// elements of a control array ("picolor_3") by the array's name.
void MainWindowView::findGreyable() {
    for (const std::string_view name : MainWindow::greyableControls()) {
        const QString wanted =
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        for (QAction* action : findChildren<QAction*>(wanted))
            greyableActions_.emplace_back(action, name);
        for (QWidget* widget : findChildren<QWidget*>()) {
            const QString found = widget->objectName();
            if (found == wanted || found.startsWith(wanted + QLatin1Char('_')))
                greyableWidgets_.emplace_back(widget, found.toStdString());
        }
    }
}

void MainWindowView::showGreyed() {
    for (const auto& [action, name] : greyableActions_) {
        if (const bool on = core_.enabled(name); action->isEnabled() != on)
            action->setEnabled(on);
    }
    for (const auto& [widget, name] : greyableWidgets_) {
        if (const bool on = core_.enabled(name); widget->isEnabled() != on)
            widget->setEnabled(on);
    }
}

// Rebuilt when the core's list changed; one entry per frameset, newest first.
void MainWindowView::showRecentFramesets() {
    QStringList captions;
    const int count = static_cast<int>(core_.state().recentFramesets.size());
    for (int i = 0; i < count; ++i) captions << fromFileSystemText(core_.recentFramesetCaption(i));
    if (captions == shownRecent_)
        return;
    shownRecent_ = captions;
    recent_->clear();
    for (int i = 0; i < count; ++i) {
        QAction* entry = recent_->addAction(captions[i]);
        entry->setObjectName(QStringLiteral("mnurecent_%1").arg(i + 1));
        connect(entry, &QAction::triggered, this,
                [this, i] { runner_.run([this, i] { core_.mnurecent_Click(i); }); });
    }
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
    const QString caption = fromFileSystemText(core_.windowCaption());
    if (windowTitle() != caption)
        setWindowTitle(caption);
    // The window's own size is its minimum (the menu bar above the client
    // area and the status bar below it), or the screen's height where that
    // is less. The window keeps the room the user gave it beyond that when
    // the file panel or the Game View opens or closes.
    const QSize client = ownClientSize();
    const int give = pixelsOfTwips(kFrameListGive);
    if (client_->minimumSize() == client - QSize(0, give))
        return;
    const QSize own =
        client + QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    const int fitting = std::min(own.height(), screenRoomHeight());
    QSize wanted = own + room_;
    wanted.setHeight(std::min(wanted.height(), fitting));
    // Where the content scrolls, its scroll bar needs room beside it.
    if (wanted.height() < own.height() - give)
        wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The minimums last: a larger one resizes the window and the client at
    // once, which would change the room.
    client_->setMinimumSize(client - QSize(0, give));
    setMinimumSize(own.width(), fitting);
    resize(wanted);
}

// The height the screen leaves the window, its frame taken off (a title
// bar's height before the window is first shown and has one).
int MainWindowView::screenRoomHeight() const {
    const int frame = isVisible() ? frameGeometry().height() - geometry().height()
                                  : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return screen()->availableGeometry().height() - frame;
}

}  // namespace gly
