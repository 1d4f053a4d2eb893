#pragma once
// The frame list (lstframes). The core decides the selection, the current
// frame and the drag; this widget only reports what the mouse and the keys do
// and shows what the core holds. Qt's own selection handling never runs.
// Rows whose name the game would change carry a warning icon and the
// findings in their tooltip. Names are drawn in the game's colours on a dark
// ground unless the colour codes are shown.

#include <QIcon>
#include <QListWidget>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "frames/list_motion.h"
#include "name/game_name.h"

namespace gly {

class FrameListWidget : public QListWidget {
    Q_OBJECT
  public:
    explicit FrameListWidget(QWidget* parent);

    // Shows the core's entries, selection and current frame, and marks the
    // rows whose name the chosen game would change; only the rows that
    // changed are touched (all of them when the game changed).
    void showFrames(const std::vector<std::string>& entries, const std::vector<bool>& selected,
                    int current, bool showColourCodes, const GameNameRules& game);

  signals:
    // A mouse button went down: on row `row` (-1 below the last entry) with
    // `button` 1 left, 2 right, 4 middle.
    void pressed(int row, int button, Qt::KeyboardModifiers modifiers);
    // The left button, held since a press on the list, is over row `row`.
    void draggedOver(int row);
    void released(int button);
    // An arrow, page or home/end key moves to row `row`.
    void keyMoved(int row, Qt::KeyboardModifiers modifiers);
    // The Delete key: the selected frames are to go.
    void deletePressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    ListViewport rowsInView() const;
    void showEntries(const std::vector<std::string>& entries);
    void showRowLook(int row);
    void showColourCodes(bool shown);
    void showSelection(const std::vector<bool>& selected);
    void showCurrent(int current);

    std::vector<std::string> shownEntries_;
    GameNameRules game_;
    std::vector<bool> shownSelection_;
    QIcon warningIcon_;
    bool leftHeld_ = false;
    bool colourCodesShown_ = true;
};

}  // namespace gly
