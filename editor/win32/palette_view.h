#pragma once
// The eight palette boxes (picolor) and the group "Colour" with the colour
// preview (colpreview). A click on a box goes to the core; the refresh shows
// the preview's colour.

#include <windows.h>

#include "app/win32/view_context.h"

namespace gly::win32 {

class PaletteView {
  public:
    explicit PaletteView(ViewContext context);

    void refresh();
    // A click on one of the palette's boxes; false when it is none.
    bool command(int id);

  private:
    ViewContext context_;
    HWND preview_ = nullptr;
};

}  // namespace gly::win32
