#pragma once
// The preview area (Frame1): a rectangle of four lines around the frame
// Frame2, which clips the scoreboard picture with the name editor's cells,
// the label lblPreview and the button cmdplay (whose caption the core
// changes while the looping preview plays).

#include <QObject>
#include <QPushButton>

#include "app/ui/view_context.h"
#include "editor/ui/name_editor_view.h"

namespace gly {

class PreviewGroup : public QObject {
  public:
    PreviewGroup(ViewContext context, QWidget* window);

    void refresh();

  private:
    ViewContext context_;
    NameEditorView* editor_ = nullptr;
    QPushButton* play_ = nullptr;
};

}  // namespace gly
