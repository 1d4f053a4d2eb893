#pragma once
// The name editor as Win32 windows: the scoreboard picture (Picture1) with
// the sixteen character cells, the PREVIEW label and the Play button drawn
// over it, the eight palette boxes and the colour preview. The view draws
// the core's cells (with faint outlines while the editor is active) and
// forwards typed characters, the cursor keys, clicks in a cell's column and
// palette clicks.

#include <windows.h>

#include <array>

#include "app/win32/view_context.h"
#include "name/coloured_name.h"
#include "name/palette.h"

namespace gly::win32 {

class NameEditorView {
  public:
    // The ids of the picture, of the Play button and of the first palette box.
    NameEditorView(ViewContext context, int pictureId, int playId, int firstBoxId);

    void refresh();
    // A palette box was clicked.
    void boxClicked(int box);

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
    HWND picture_ = nullptr;
    HWND play_ = nullptr;  // "Play", or "Stop" while the looping preview plays
    std::array<HWND, kPaletteSize> boxes_{};
    HWND colourPreview_ = nullptr;
    bool pressed_ = false;
};

// The class of the boxes that show one colour and report clicks (BN_CLICKED);
// one that has the keyboard focus (a palette box, by Tab) shows it, and the
// space bar clicks it.
const wchar_t* colourBoxClass();
void showBoxColour(HWND box, Rgb colour);

}  // namespace gly::win32
