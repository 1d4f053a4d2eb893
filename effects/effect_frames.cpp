/*
 * Counts the cells that show kDash, in given cells or in scratch cells that a text is written into
 * first.
 */
#include "effects/effect_frames.h"

#include <algorithm>

namespace gly {

int dashCellCount(const Cells& cells) {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const Cell& c) { return c.text == kDash; }));
}

int dashCellsOfText(const std::string& text) {
    PlainCells shown;
    writeNameIntoCells(text, shown);
    return dashCellCount(shown.cells);
}

}  // namespace gly
