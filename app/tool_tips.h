#pragma once
// What each control does and its shortcut, as its tooltip says it; keyed by
// the control's name, which every view gives its widget.

#include <string>
#include <string_view>

namespace gly {

// The tooltip of the control named `control` (an element of a control array
// such as "picolor_3" by the array's name); empty when it has none.
std::string toolTipOf(std::string_view control);

}  // namespace gly
