#pragma once
// Coloured name text (caret colour codes) and its sixteen character cells.

#include <array>
#include <ostream>
#include <string>

#include "name/palette.h"

namespace gly {

constexpr int kCellCount = 16;

struct Cell {
    std::string text;  // empty or exactly one character
    int colour = kWhite;
    bool operator==(const Cell&) const = default;
};

using Cells = std::array<Cell, kCellCount>;

std::ostream& operator<<(std::ostream& os, const Cell& cell);

// Where ShowNameInCells writes: cell by cell, so that a window can run its
// change handling on every text that really changes.
class CellWriter {
  public:
    virtual ~CellWriter() = default;
    virtual void setCellText(int cell, const std::string& text) = 0;
    virtual void setCellColour(int cell, int paletteIndex) = 0;
};

// A plain array of cells behind the CellWriter interface.
class PlainCells : public CellWriter {
  public:
    Cells cells;
    void setCellText(int cell, const std::string& text) override { cells[cell].text = text; }
    void setCellColour(int cell, int paletteIndex) override { cells[cell].colour = paletteIndex; }
};

// Shows a coloured name text in the cells: the first sixteen visible
// characters, each coloured by the last code before it (white before any).
// Cells past the name are emptied in ascending order and keep the colour in
// force at the end of the scan. The text is taken by value: the writer may
// change the caller's string while the cells are being set.
void writeNameIntoCells(const std::string& text, CellWriter& cells);

// Builds the canonical coloured name text of the cells: a code "^1".."^8"
// before each non-blank character whose colour differs from the code written
// last (white at the start); empty cells add nothing.
std::string nameTextOfCells(const Cells& cells);

// The text the cells give back after showing a text in them.
std::string cellFormOf(const std::string& text);

}  // namespace gly
