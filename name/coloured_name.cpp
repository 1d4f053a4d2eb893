/*
 * Turns coloured text into a row of cells and back. Writing a text and reading it again normalises
 * it, since redundant codes and characters past the last cell do not survive the round trip.
 */
#include "name/coloured_name.h"

namespace gly {

std::ostream& operator<<(std::ostream& os, const Cell& cell) {
    return os << '[' << cell.text << '|' << cell.colour << ']';
}

void writeNameIntoCells(const std::string& text, CellWriter& cells) {
    // The added code goes through the same scanner, so all cells are recoloured before the first
    // character is placed.
    const std::string s = "^7" + text;
    enum class State { Normal, CaretSeen, Code };
    State state = State::Normal;
    int cell = 0;
    for (char ch : s) {
        // The byte after a caret is taken as a code whatever it is: "^^1" shows only "1".
        if (state == State::CaretSeen) {
            state = State::Code;
        }
        if (state == State::Normal && ch == '^') {
            state = State::CaretSeen;
        }
        if (state == State::Code) {
            const int colour = paletteIndexOfCode(static_cast<unsigned char>(ch));
            for (int c = cell; c < kCellCount; ++c) {
                cells.setCellColour(c, colour);
            }
        }
        if (state == State::Normal) {
            cells.setCellText(cell, std::string(1, ch));
            if (++cell > kCellCount - 1) {
                break;
            }
        }
        if (state == State::Code) {
            state = State::Normal;
        }
    }
    // The loop breaks as soon as the last cell is filled, so here cell is still below kCellCount.
    if (state == State::CaretSeen) {
        cells.setCellText(cell, "^");
        ++cell;
    }
    for (int c = cell; c < kCellCount; ++c) {
        cells.setCellText(c, "");
    }
}

std::string nameTextOfCells(const Cells& cells) {
    int last = kWhite;
    std::string out;
    for (const Cell& c : cells) {
        // A blank's colour is ignored, so a differently coloured blank between two red letters
        // adds no code.
        if (!c.text.empty() && c.text != " " && c.colour != last) {
            out += '^';
            out += codeDigitOf(c.colour);
            last = c.colour;
        }
        out += c.text;
    }
    return out;
}

std::string cellFormOf(const std::string& text) {
    PlainCells plain;
    writeNameIntoCells(text, plain);
    return nameTextOfCells(plain.cells);
}

}  // namespace gly
