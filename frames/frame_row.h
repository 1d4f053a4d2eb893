#pragma once
// How the frame list shows a frame: its number and separator, then the name
// in the colours the game shows it in (its codes hidden), or the raw entry
// text when colour codes are shown; and whether the row carries a warning.

#include <string>
#include <vector>

#include "name/game_name.h"

namespace gly {

constexpr int kListTextColour = -1;  // the list's own text colour

struct ColouredRun {
    std::string text;
    int colour = kListTextColour;  // a palette index, or kListTextColour
    bool operator==(const ColouredRun&) const = default;
};

struct FrameRow {
    std::vector<ColouredRun> runs;
    // The game would really change the name: a frame just added, with no
    // name yet, is not marked (the export summary still names it).
    bool marked = false;
    std::string findings;  // what the game makes of the name, for a tooltip
};

// `game` is the chosen game's name cleaning.
FrameRow frameRow(const std::string& entry, bool showColourCodes, const GameNameRules& game);

// The name as the game draws it: each visible character in the colour of the
// code before it (white before any); a caret followed by any byte but
// another caret is a code.
std::vector<ColouredRun> gameColouredRuns(const std::string& name);

}  // namespace gly
