/*
 * Looks up a control's help text by name in a fixed table built into the program. The lookup cuts
 * the name at its first underscore, so that all elements of a control array share one row, then
 * compares it with the rows in order. Nothing is kept between calls.
 */
#include "app/tool_tips.h"

#include <utility>

namespace gly {
namespace {

// Each row pairs a control's name with its tip. A name must hold no underscore here, because the
// lookup cuts its argument there and could never match such a row.
constexpr std::pair<std::string_view, std::string_view> kToolTips[] = {
    {"Picture1",
     "The name editor: click a cell and type; Left, Right, Home and End move the "
     "cursor cell, Backspace clears it"},
    {"lstframes",
     "The frames: click to choose, Shift or Ctrl+click to select more, drag to "
     "move a frame, Delete removes the selected frames"},
    {"txtNamestring", "The current frame's name, colour codes written as ^1 to ^8"},
    {"txttime", "How long the selected frames show, in the game's wait steps (at least 3)"},
    {"cmdAddframe", "Add an empty frame after the current one"},
    {"cmdcopy", "Copy the current frame after itself"},
    {"Command1", "Delete the current frame (Delete removes every selected frame)"},
    {"Combo1", "The effect Apply generates"},
    {"fxvalue", "The time of each frame the effect makes (at least 3)"},
    {"fxapply", "Generate the effect's frames after the current frame"},
    {"cmdplay", "Preview the animation (again, or Escape, stops a looping preview)"},
    {"colpreview", "The colour the next typed character takes"},
    {"picolor", "Colour the cursor cell and the cells of the same colour after it"},
    {"txtpath", "The folder to list; Enter lists the files matching what is typed"},
    {"txtfilename", "The frameset's file name; Enter saves or loads, Escape closes the panel"},
    {"File1", "The framesets in the folder: click to choose, double click to save or load"},
    {"Dir1", "The folders: double click or Enter opens one"},
    {"Drive1", "The drive to look on"},
    {"cmdopen", "Save or load the named frameset (Enter)"},
    {"cmdcancel", "Close the file panel (Escape)"},
    {"Label6", "A character cell: click it to type there"},
};

}  // namespace

std::string toolTipOf(std::string_view control) {
    // Without an underscore, find gives npos and substr keeps the whole name; "Label6_12" becomes
    // "Label6".
    control = control.substr(0, control.find('_'));
    for (const auto& [name, tip] : kToolTips) {
        // The match is exact and minds case: "combo1" does not find "Combo1".
        if (name == control)
            return std::string(tip);
    }
    return {};
}

}  // namespace gly
