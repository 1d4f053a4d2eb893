#pragma once
// How a control follows the window when the window is larger than its own
// size (the user made it so) or smaller (the screen is): any of these,
// or'ed. Both views place their controls by the same rule: the frame list
// takes the room or gives it, the rest moves along.

namespace gly {

enum Follow : unsigned {
    kStays = 0,
    kMovesRight = 1,
    kMovesDown = 2,
    kWidens = 4,
    kGrowsTaller = 8,
};

// How much shorter than its own size the window's content may be laid out,
// in twips, where the screen is shorter: the frame list gives this much of
// its height, and the effect controls beside it rise with its bottom as far
// as the Del button above them allows. Shorter still, the content scrolls.
constexpr int kFrameListGive = 285;

}  // namespace gly
