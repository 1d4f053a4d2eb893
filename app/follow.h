#pragma once
// How a control follows the window when the user makes the window larger
// than its own size: any of these, or'ed. Both views place their controls by
// the same rule: the frame list takes the room, the rest moves along.

namespace gly {

enum Follow : unsigned {
    kStays = 0,
    kMovesRight = 1,
    kMovesDown = 2,
    kWidens = 4,
    kGrowsTaller = 8,
};

}  // namespace gly
