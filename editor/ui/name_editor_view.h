#pragma once
// The name editor over the scoreboard: the picture Picture1 (the keyboard
// target), the sixteen cells of Label6 laid over it, and the label
// lblPreview.
// Typed characters and cell clicks go to the core; the refresh shows the
// cells' texts, colours and cursor border, and the label's pulse colour.

#include <QLabel>
#include <QObject>
#include <array>

#include "app/ui/view_context.h"
#include "editor/ui/cell_label.h"
#include "editor/ui/scoreboard_picture.h"

namespace gly {

class NameEditorView : public QObject {
  public:
    // Builds the picture inside `container` (the frame that clips it).
    NameEditorView(ViewContext context, QWidget* container);

    ScoreboardPicture* picture() const { return picture_; }
    void refresh();

  private:
    ViewContext context_;
    ScoreboardPicture* picture_;
    std::array<CellLabel*, kCellCount> cells_{};
    QLabel* preview_;
};

}  // namespace gly
