/*
 * Finds the id for a core name by searching a fixed table, where an array element adds its number
 * to the array's first id. Commands are looked up among the menu lines first, whose ids follow
 * from their position, and then among the controls.
 */
#include "app/win32/control_ids.h"

#include <charconv>

#include "app/window_description.h"

namespace gly::win32 {
namespace {

struct ControlId {
    std::string_view name;
    int id;
};

// A control array's elements take the ids from its id on.
constexpr ControlId kControlIds[] = {
    {"lstframes", kFrameList},
    {"txtNamestring", kNameField},
    {"txttime", kTimeField},
    {"cmdAddframe", kAdd},
    {"cmdcopy", kCopy},
    {"Command1", kDelete},
    {"Combo1", kEffects},
    {"fxvalue", kFxValue},
    {"fxapply", kApply},
    {"Picture1", kPicture},
    {"cmdplay", kPlay},
    {"cboGamePlace", kGamePlace},
    {"cboGameZoom", kGameZoom},
    {"picGameView", kGamePicture},
    {"picolor", kFirstPaletteBox},
    {"File1", kFirstFilePanelPart},
    {"Dir1", kFirstFilePanelPart + 1},
    {"Drive1", kFirstFilePanelPart + 2},
    {"txtpath", kFirstFilePanelPart + 3},
    {"txtfilename", kFirstFilePanelPart + 4},
    {"cmdcancel", kFirstFilePanelPart + 5},
    {"cmdopen", kFirstFilePanelPart + 6},
};

}  // namespace

int controlIdOf(std::string_view name) {
    // "picolor_3" splits into "picolor" and 3, giving 300 + 3 = 303. Without an underscore the
    // whole name is compared, and a suffix that is not a number leaves the element at 0.
    const size_t mark = name.find('_');
    int element = 0;
    if (mark != std::string_view::npos)
        std::from_chars(name.data() + mark + 1, name.data() + name.size(), element);
    for (const ControlId& control : kControlIds) {
        if (control.name == name.substr(0, mark))
            return control.id + element;
    }
    return 0;
}

int commandIdOf(std::string_view name) {
    const auto lines = menuLines();
    for (size_t line = 0; line < lines.size(); ++line) {
        if (!name.empty() && lines[line].name == name)
            return kFirstMenuLine + static_cast<int>(line);
    }
    return controlIdOf(name);
}

}  // namespace gly::win32
