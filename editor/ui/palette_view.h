#pragma once
// The eight palette boxes (picolor) and the group Frame4 with the colour
// preview (colpreview). A click on a box goes to the core; the refresh shows
// the preview's colour.

#include <QObject>

#include "app/ui/view_context.h"
#include "editor/ui/colour_box.h"

namespace gly {

class PaletteView : public QObject {
  public:
    PaletteView(ViewContext context, QWidget* window);

    void refresh();

  private:
    ViewContext context_;
    ColourBox* preview_;
};

}  // namespace gly
