// Palette clicks and the "PREVIEW" label's pulse.

#include <algorithm>
#include <array>

#include "app/main_window.h"

namespace gly {
namespace {

// The pulse cycle of the "PREVIEW" label, each colour followed by the next.
constexpr std::array<Rgb, 15> kPulse = {0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040,
                                        0x000000, 0x444444, 0x848484, 0xC4C4C4, 0xE4E4E4,
                                        0xFAFAFA, 0xFBFBFB, 0xFCFCFC, 0xFDFDFD, 0xFEFEFE};

}  // namespace

void MainWindow::picolor_Click(int box) {
    if (!isPaletteIndex(box)) return;
    editorFocused = 1;
    colpreview = box;
    const int old = cellColour[cursorCell];
    for (int j = cursorCell; j < kCellCount && cellColour[j] == old; ++j) cellColour[j] = box;
    setFocus(Control::Picture1);
    CellsToNameText();
}

void MainWindow::tmrFlash_Timer() {
    if (playIndex == -1) {
        lblPreviewColour = 0x000000;
        return;
    }
    const auto at = std::find(kPulse.begin(), kPulse.end(), lblPreviewColour);
    if (at == kPulse.end()) return;
    lblPreviewColour = (at + 1 == kPulse.end()) ? kPulse.front() : *(at + 1);
}

}  // namespace gly
