#include "app/ui/game_view_group.h"

#include <QSignalBlocker>
#include <algorithm>
#include <iterator>

#include "app/ui/control_factory.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

// The entry of `value` in the list of the values offered, in their order.
template <typename Value, size_t count>
int indexOf(const Value (&offered)[count], Value value) {
    return static_cast<int>(std::find(std::begin(offered), std::end(offered), value) -
                            std::begin(offered));
}

void showIndex(QComboBox* list, int index) {
    if (list->currentIndex() == index)
        return;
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
    picture_ = controlIn<GameViewPicture>(group_, "picGameView");
    glyphs_ = controlIn<QLabel>(group_, "lblGameGlyphs");
}

QComboBox* GameViewGroup::connectList(std::string_view name,
                                      const std::vector<std::string>& entries,
                                      void (MainWindow::*userChooses)(int)) {
    auto* list = controlIn<QComboBox>(group_, name);
    for (const std::string& entry : entries) list->addItem(toQString(entry));
    MainWindow& core = context_.core;
    connect(list, &QComboBox::activated, this, [this, &core, userChooses](int index) {
        context_.runner.run([&core, userChooses, index] { (core.*userChooses)(index); });
    });
    return list;
}

void GameViewGroup::refresh() {
    const MainWindow& core = context_.core;
    const MainWindowState& state = core.state();
    if (group_->isVisibleTo(group_->parentWidget()) != state.gameViewShown)
        group_->setVisible(state.gameViewShown);
    if (!state.gameViewShown)
        return;
    showIndex(places_, indexOf(kGamePlaces, state.gamePlace));
    showIndex(zooms_, indexOf(kGameZooms, state.gameZoom));
    picture_->showPicture(core.gameViewPicture());
    showCaption(glyphs_, state.gameGlyphsNote);
}

}  // namespace gly
