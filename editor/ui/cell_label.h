#pragma once
// One character cell over the scoreboard picture (element of Label6): a
// transparent label in its palette colour, with a thin single-line border
// while the blinking cursor shows on it and a faint outline while the editor
// is active. Both cover the cell's own column, not the overlap.

#include <QLabel>
#include <string>

#include "app/ui/click_detector.h"
#include "name/palette.h"

namespace gly {

class CellLabel : public QLabel {
    Q_OBJECT
  public:
    CellLabel(int index, QWidget* parent);

    void showCell(const std::string& text, Rgb colour, bool border, bool outlined);
    bool hasBorder() const { return border_; }

  signals:
    void clicked(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int index_;
    ClickDetector click_;
    bool border_ = false;
    bool outlined_ = false;
};

}  // namespace gly
