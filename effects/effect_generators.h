#pragma once
// The eight effects' generators. Each makes its frames from the current
// frame on, one frame step at a time, through the window (EffectWindow).

#include "effects/effect_window.h"
#include "effects/random_source.h"

namespace gly {

// What a generator takes besides the window: the time every frame step
// gives the frame it copies (the FX value), and the source of the random
// effects' draws.
struct EffectInputs {
    double frameTime;
    RandomSource& random;
};

using EffectGenerator = void (*)(EffectWindow& window, const EffectInputs& inputs);

void RightScrollOn(EffectWindow& window, const EffectInputs& inputs);
void RightScrollOff(EffectWindow& window, const EffectInputs& inputs);
void LeftScrollOn(EffectWindow& window, const EffectInputs& inputs);
void LeftScrollOff(EffectWindow& window, const EffectInputs& inputs);
void LeftColourLoop(EffectWindow& window, const EffectInputs& inputs);
void RightColourLoop(EffectWindow& window, const EffectInputs& inputs);
void Reintegrate(EffectWindow& window, const EffectInputs& inputs);
void Disintegrate(EffectWindow& window, const EffectInputs& inputs);

}  // namespace gly
