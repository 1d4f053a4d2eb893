/*
 * Builds the group's two lists, picture and note, sends the user's list choices to the core, and
 * shows the core's state on refresh. While the core hides the group, refresh stops after the
 * visibility and leaves the contents as they were; the first refresh that shows it again brings
 * them up to date. The note is kept in full beside the label, because the label may hold a
 * shortened form that has to be worked out again at each new width.
 */
#include "app/ui/game_view_group.h"

#include <QEvent>
#include <QSignalBlocker>

#include "app/ui/control_factory.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

// The label as tall as the list beside it, so that its text, centred, is
// level with the list's.
void levelWith(QLabel* label, const QComboBox* list) {
    // Only the vertical place and the height come from the list; the label keeps its own x and
    // width.
    label->setGeometry(label->x(), list->y(), label->width(), list->height());
}

void showIndex(QComboBox* list, int index) {
    if (list->currentIndex() == index)
        return;
    // Keeps the box from signalling a change that came from the core and not from the user.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index);
}

}  // namespace

GameViewGroup::GameViewGroup(ViewContext context, QWidget* window)
    : QObject(window),
      context_(context),
      group_(makeControl("fraGameView", window, context.focus)) {
    makeControlsIn(group_, context_.focus);
    places_ = connectList("cboGamePlace", MainWindow::gamePlaceEntries(),
                          &MainWindow::userChoosesGamePlace);
    zooms_ =
        connectList("cboGameZoom", MainWindow::gameZoomEntries(), &MainWindow::userChoosesGameZoom);
    // The labels are levelled once, with the geometry the lists have at this point, so the
    // controls must have been made and placed before.
    levelWith(controlIn<QLabel>(group_, "lblGamePlace"), places_);
    levelWith(controlIn<QLabel>(group_, "lblGameZoom"), zooms_);
    picture_ = controlIn<GameViewPicture>(group_, "picGameView");
    glyphs_ = controlIn<QLabel>(group_, "lblGameGlyphs");
    glyphs_->installEventFilter(this);
}

QComboBox* GameViewGroup::connectList(std::string_view name,
                                      const std::vector<std::string>& entries,
                                      void (MainWindow::*userChooses)(int)) {
    auto* list = controlIn<QComboBox>(group_, name);
    for (const std::string& entry : entries) list->addItem(toQString(entry));
    MainWindow& core = context_.core;
    // The entries are added before the connection is made, and activated reports only the user's
    // picks, so filling the list reaches no handler.
    connect(list, &QComboBox::activated, this, [this, &core, userChooses](int index) {
        context_.runner.run([&core, userChooses, index] { (core.*userChooses)(index); });
    });
    return list;
}

void GameViewGroup::refresh() {
    const MainWindow& core = context_.core;
    const MainWindowState& state = core.state();
    // isVisibleTo tells whether the group would show if its parent did. Plain isVisible is false
    // while the window itself is hidden, and the comparison would then be wrong.
    if (group_->isVisibleTo(group_->parentWidget()) != state.gameViewShown)
        group_->setVisible(state.gameViewShown);
    if (!state.gameViewShown)
        return;
    showIndex(places_, core.gamePlaceIndex());
    showIndex(zooms_, core.gameZoomIndex());
    picture_->showPicture(core.gameViewPicture());
    showGlyphsNote(toQString(state.gameGlyphsNote));
}

bool GameViewGroup::eventFilter(QObject* watched, QEvent* event) {
    // The label already has its new size when its resize event arrives, so the text can be fitted
    // right here.
    if (watched == glyphs_ && event->type() == QEvent::Resize)
        fitGlyphsNote();
    return QObject::eventFilter(watched, event);
}

void GameViewGroup::showGlyphsNote(const QString& note) {
    // Compared with the full note, not the label's text, which may end in an ellipsis and would
    // then never match.
    if (note == glyphsNote_)
        return;
    glyphsNote_ = note;
    glyphs_->setToolTip(note);
    fitGlyphsNote();
}

void GameViewGroup::fitGlyphsNote() {
    // Always cut from the full note, so that a label that grows wider gets back the words it lost.
    const QString shown = glyphs_->fontMetrics().elidedText(glyphsNote_, Qt::ElideRight,
                                                            glyphs_->contentsRect().width());
    // Unchanged text is not set again, which spares the label an update at each step of a resize.
    if (glyphs_->text() != shown)
        glyphs_->setText(shown);
}

}  // namespace gly
