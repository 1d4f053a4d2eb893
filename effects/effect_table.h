#pragma once
// The one table of the eight effects, in the effect selector's order: the
// name the selector shows, the generator Apply runs, and how many frames the
// effect needs room for.

#include <array>
#include <string>
#include <string_view>

#include "effects/effect_frames.h"
#include "effects/effect_generators.h"

namespace gly {

struct Effect {
    std::string_view name;
    EffectGenerator generate;
    // One frame for every cell that is not yet a dash, instead of one per cell.
    bool oneFramePerCellLeft;
};

inline constexpr std::array<Effect, 8> kEffects = {{
    {"Right scroll on", &RightScrollOn, false},
    {"Right scroll off", &RightScrollOff, false},
    {"Left scroll on", &LeftScrollOn, false},
    {"Left scroll off", &LeftScrollOff, false},
    {"Left colour loop", &LeftColourLoop, false},
    {"Right colour loop", &RightColourLoop, false},
    {"Reintegrate", &Reintegrate, true},
    {"Disintegrate", &Disintegrate, true},
}};

// The selector index of the effect of this name; -1 when there is none.
constexpr int indexOfEffect(std::string_view name) {
    for (size_t i = 0; i < kEffects.size(); ++i) {
        if (kEffects[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The frames Apply makes room for before the effect runs from a frame
// named `startName`.
inline int framesNeeded(const Effect& effect, const std::string& startName) {
    return effect.oneFramePerCellLeft ? kCellCount - dashCellsOfText(startName) : kEffectFrames;
}

}  // namespace gly
