#pragma once
// The Game View's group (fraGameView), under the scoreboard while the core
// shows it: the place and zoom lists, the picture of the current frame's
// name as the game draws it, and the line saying whose glyphs it uses (cut
// with an ellipsis where the group is too narrow, in full as its tooltip).
// The user's choices go to the core; the refresh shows its state.

#include <QComboBox>
#include <QLabel>
#include <QObject>

#include "app/ui/game_view_picture.h"
#include "app/ui/view_context.h"

namespace gly {

class GameViewGroup : public QObject {
  public:
    GameViewGroup(ViewContext context, QWidget* window);

    void refresh();

  protected:
    // The glyphs' line fits itself to its label's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QComboBox* connectList(std::string_view name, const std::vector<std::string>& entries,
                           void (MainWindow::*userChooses)(int));
    void showGlyphsNote(const QString& note);
    void fitGlyphsNote();

    ViewContext context_;
    QWidget* group_;
    QComboBox* places_ = nullptr;
    QComboBox* zooms_ = nullptr;
    GameViewPicture* picture_ = nullptr;
    QLabel* glyphs_ = nullptr;
    QString glyphsNote_;
};

}  // namespace gly
