#pragma once
// A sunken box filled with one colour: the palette boxes (picolor), which
// report clicks, and the colour preview (colpreview). Neither takes the
// keyboard focus.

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

  private:
    ClickDetector click_;
};

}  // namespace gly
