#pragma once
// The scoreboard picture behind the cells (Picture1). It takes the keyboard
// focus for the cells and reports every typed character by its 8-bit code.

#include <QLabel>

namespace gly {

class ScoreboardPicture : public QLabel {
    Q_OBJECT
  public:
    explicit ScoreboardPicture(QWidget* parent);

  signals:
    // A character code 1 to 255; Backspace is 8. Characters with no 8-bit
    // code are not reported.
    void typed(int code);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace gly
