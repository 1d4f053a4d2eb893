#pragma once
// The scoreboard picture behind the cells (Picture1). It takes the keyboard
// focus for the cells and reports every typed character by its 8-bit code.

#include <QLabel>

#include "app/main_window.h"
#include "app/ui/click_detector.h"

namespace gly {

class ScoreboardPicture : public QLabel {
    Q_OBJECT
  public:
    explicit ScoreboardPicture(QWidget* parent);

  signals:
    // A character code 1 to 255; Backspace is 8. Characters with no 8-bit
    // code are not reported.
    void typed(int code);
    // Left, Right, Home or End.
    void movedCursor(gly::EditorKey key);
    // A click on the picture itself, `x` pixels from its left.
    void clickedAt(int x);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ClickDetector click_;
};

}  // namespace gly
