#pragma once
// The status bar's line on the current frame (MainWindow::nameStatus): how
// long its name is in the game and, when the game would change it, why; the
// full findings in the tooltip. It only informs and never changes a frame. A
// line longer than the bar ends in an ellipsis. Beside it, the Game View's cut.

#include <QLabel>
#include <string>

#include "app/main_window.h"

namespace gly {

// A tooltip for findings text: shown as plain text, blanks and line breaks
// kept; empty for no findings.
QString findingsToolTip(const std::string& findings);

class GameNameStatus : public QLabel {
  public:
    explicit GameNameStatus(QWidget* parent);

    // The name field's check while a frame is current; nothing otherwise.
    void refresh(const MainWindow& core);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showLine(const QString& line);
    void fitLine();

    NameStatus shown_;
    QString line_;
};

// The status bar's part at the right while the Game View's place cuts the
// current name: "The scoreboard row drops 3 characters."; hidden otherwise.
class GameCutStatus : public QLabel {
  public:
    explicit GameCutStatus(QWidget* parent);

    void refresh(const MainWindow& core);
};

}  // namespace gly
