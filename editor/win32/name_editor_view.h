#pragma once
// The name editor as a Win32 window: the scoreboard picture (Picture1) with
// the sixteen character cells and the PREVIEW label drawn on it. The view
// draws the core's cells (with faint outlines while the editor is active)
// and forwards typed characters, the cursor keys and clicks in a cell's
// column.

#include <windows.h>

#include "app/win32/view_context.h"

namespace gly::win32 {

class NameEditorView {
  public:
    // The picture window shows the picture through its parent's box, which
    // clips it (Frame2).
    NameEditorView(ViewContext context, const ControlDescription& picture);

    HWND picture() const { return picture_; }
    void refresh();

    // Where cell `cell` lies in the picture window, in its pixels.
    RECT cellRectangle(int cell) const;
    // The cells' tooltip areas, placed again after a DPI change.
    void placeCellTips();

  private:
    static LRESULT CALLBACK pictureProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void paintPicture(HDC dc) const;
    // Cell `cell`'s column in the picture window: a click there or its
    // tooltip is the cell's.
    RECT columnRectangle(int cell) const;
    // A click released at `point` in the picture: the cell whose column holds it.
    void clickedAt(LPARAM point);

    ViewContext context_;
    POINT origin_;  // twips: the picture's top left in the window that clips it
    const ControlDescription& label_;
    HWND picture_ = nullptr;
    bool pressed_ = false;
};

}  // namespace gly::win32
