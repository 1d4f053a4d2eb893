// The two colour loops: the characters stay, and the colours of the sixteen
// cells turn one cell per frame as a ring.

#include <algorithm>

#include "app/main_window.h"
#include "effects/effect_frames.h"

namespace gly {

void MainWindow::LeftColourLoop() {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        // Each cell takes its left neighbour's colour; cell 0 takes cell 15's.
        std::rotate(cellColour.rbegin(), cellColour.rbegin() + 1, cellColour.rend());
        CellsToNameText();
    }
}

void MainWindow::RightColourLoop() {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        // Each cell takes its right neighbour's colour; cell 15 takes cell 0's.
        std::rotate(cellColour.begin(), cellColour.begin() + 1, cellColour.end());
        CellsToNameText();
    }
}

}  // namespace gly
