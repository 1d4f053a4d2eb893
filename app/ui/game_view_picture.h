#pragma once
// The Game View's picture (picGameView): the core's pixels copied to the
// screen one picture pixel to one screen pixel, from the top left, cut off
// at the box's edges; never scaled or smoothed.

#include <QImage>
#include <QWidget>

#include "files/game_picture.h"

namespace gly {

class GameViewPicture : public QWidget {
    Q_OBJECT
  public:
    explicit GameViewPicture(QWidget* parent) : QWidget(parent) {}

    // Repaints only when the pixels differ from those shown.
    void showPicture(const GamePicture& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    GamePicture shown_;
    QImage image_;
};

}  // namespace gly
