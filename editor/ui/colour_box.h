#pragma once
// A sunken box filled with one colour: the palette boxes (picolor), which
// report clicks, and the colour preview (colpreview). A box that takes the
// keyboard focus (a palette box, by Tab) shows a dashed frame while it has
// it, and the space bar clicks it.

#include <QFrame>

#include "app/ui/click_detector.h"
#include "name/palette.h"

namespace gly {

class ColourBox : public QFrame {
    Q_OBJECT
  public:
    explicit ColourBox(QWidget* parent);

    void showColour(Rgb colour);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ClickDetector click_;
};

}  // namespace gly
