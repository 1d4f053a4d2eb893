// Reintegrate and Disintegrate: the cells turn into dashes one at a time,
// in the random source's order, until all sixteen show a dash.

#include <algorithm>

#include "app/main_window.h"
#include "effects/effect_frames.h"
#include "frames/frame_entry.h"

namespace gly {
namespace {

// A draw r names cell k - 1, k being the integer part of 16 * r + 1.
int cellOfDraw(double r) {
    return std::clamp(static_cast<int>(r * kCellCount), 0, kCellCount - 1);
}

}  // namespace

void MainWindow::Reintegrate() {
    // Cells that all show a dash leave nothing to draw: no frame is made.
    if (dashCellsOfText(FrameEntryToName(entries[listIndex])) == kCellCount)
        return;
    int remaining = kCellCount;  // the cells are not counted before the first frame
    // A caret cell can swallow the dash after it as a colour code, so the run
    // may need more frames than Apply made room for: it stops at a full list.
    while (remaining > 0 && frameCount() < kMaxFrames) {
        frameStep();
        // Safety stop: were the copy's cells all dashes (the editor's write-back
        // while editorFocused is 1 changes what a copy shows), no draw could succeed.
        if (dashCellCount(cells()) == kCellCount)
            return;
        int cell = cellOfDraw(random().next());
        while (cellText[cell].get() == kDash) cell = cellOfDraw(random().next());
        setCellText(cell, kDash);  // the cell keeps its colour
        CellsToNameText();
        remaining = kCellCount - dashCellCount(cells());
    }
}

void MainWindow::Disintegrate() {
    const int start = listIndex;
    Reintegrate();
    // The block reads backwards; the editor keeps showing the last frame made.
    std::reverse(entries.begin() + start, entries.begin() + listIndex + 1);
    RenumberFrames();
}

}  // namespace gly
