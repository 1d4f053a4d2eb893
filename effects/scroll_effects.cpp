// The four scrolls: the name slides one cell per frame through a row of
// dashes. The right scrolls put dashes in front of the name text; the left
// scrolls shift the cells and feed a white dash in at the right end.

#include "app/main_window.h"
#include "effects/effect_frames.h"

namespace gly {

void MainWindow::RightScrollOn() {
    lstframes_Click();
    // Left at 1: showing each new text in the cells writes its cell form
    // back into the name field and the new frame's entry.
    editorFocused = 1;
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        txtNamestring.set(kDash + txtNamestring.get());
    }
}

void MainWindow::RightScrollOff() {
    lstframes_Click();
    editorFocused = 0;  // the texts stay whole: nothing is cut at sixteen cells
    const std::string name = txtNamestring.get();
    txtNamestring.set(std::string(kEffectFrames, '-') + name);  // rewrites the start frame
    for (int dashes = kEffectFrames - 1; dashes >= 1; --dashes) {
        frameStep();
        // Built up in the name field one piece at a time, each renaming the frame.
        txtNamestring.set("");
        for (int i = 0; i < dashes; ++i) txtNamestring.set(txtNamestring.get() + kDash);
        txtNamestring.set(txtNamestring.get() + name);
    }
    // The last frame carries the time of the one before it, without a frame step.
    cmdcopy_Click();
    txtNamestring.set(name);
}

void MainWindow::LeftScrollOn() {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        for (int c = 1; c < kCellCount; ++c) {
            cellColour[c - 1] = cellColour[c];
            setCellText(c - 1, cellText[c].get());
        }
        cellColour[kCellCount - 1] = kWhite;
        setCellText(kCellCount - 1, kDash);
        CellsToNameText();
    }
}

void MainWindow::LeftScrollOff() {
    const int start = listIndex;
    LeftScrollOn();
    // Reverse the block's entries through the scratch table; the times all
    // hold the FX value and stay. The editor keeps showing the last frame made.
    const int made = listIndex - start;
    for (int j = 0; j <= made; ++j) reverseBuffer[made - j] = entries[start + j];
    for (int j = 0; j <= made; ++j) entries[start + j] = reverseBuffer[j];
    RenumberFrames();
}

}  // namespace gly
