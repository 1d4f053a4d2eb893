#pragma once
// What the effect table and the generators share about the frames an
// effect makes.

#include <string>

#include "name/coloured_name.h"

namespace gly {

// The frames a scroll or colour loop inserts: one per cell.
constexpr int kEffectFrames = kCellCount;

// The filler of the scrolls and the mark of the random effects.
inline const std::string kDash = "-";

// The number of cells whose character is a dash (blanks and empty cells are not).
int dashCellCount(const Cells& cells);

// The dash cells a text gives once it is shown in the cells.
int dashCellsOfText(const std::string& text);

}  // namespace gly
