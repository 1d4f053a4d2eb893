#pragma once
// A started window for applying effects, and builders for expected blocks.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "effects/effect_table.h"
#include "effects/random_source.h"
#include "fakes.h"

namespace gly::testing {

// The effect selector's indexes, found by the effects' names.
using EffectIndex = int;
inline constexpr EffectIndex kRightScrollOn = indexOfEffect("Right scroll on");
inline constexpr EffectIndex kRightScrollOff = indexOfEffect("Right scroll off");
inline constexpr EffectIndex kLeftScrollOn = indexOfEffect("Left scroll on");
inline constexpr EffectIndex kLeftScrollOff = indexOfEffect("Left scroll off");
inline constexpr EffectIndex kLeftColourLoop = indexOfEffect("Left colour loop");
inline constexpr EffectIndex kRightColourLoop = indexOfEffect("Right colour loop");
inline constexpr EffectIndex kReintegrate = indexOfEffect("Reintegrate");
inline constexpr EffectIndex kDisintegrate = indexOfEffect("Disintegrate");

// The name the selector shows for an effect.
inline std::string effectName(EffectIndex effect) {
    return std::string(kEffects[effect].name);
}

using Texts = std::vector<std::string>;

inline std::string dashes(int n) {
    return std::string(n, '-');
}

inline Texts repeated(int n, const std::string& text) {
    return Texts(n, text);
}

// text(k) for k from `from` to `to`, counting up or down.
inline Texts each(int from, int to, const std::function<std::string(int)>& text) {
    Texts out;
    const int step = from <= to ? 1 : -1;
    for (int k = from; k != to + step; k += step) out.push_back(text(k));
    return out;
}

inline Texts joined(std::initializer_list<Texts> parts) {
    Texts out;
    for (const Texts& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

class EffectsTest : public ::testing::Test {
  protected:
    StartedWindow started;
    MainWindow& window = started.window;

    // Makes the list `names` (times 10, 20, ...), makes frame `start`
    // current in an editor without the focus, applies `effect` and returns
    // the names of the whole list.
    Texts applyTo(const Texts& names, int start, EffectIndex effect) {
        std::vector<double> times;
        for (size_t i = 0; i < names.size(); ++i) times.push_back(10.0 * (i + 1));
        started.makeFrames(names, times);
        window.Picture1_LostFocus();
        window.makeFrameCurrent(start);
        return apply(effect);
    }

    Texts apply(EffectIndex effect) {
        window.userChoosesEffect(effect);
        window.fxapply_Click();
        return started.names();
    }

    // Queues draws from the program's own random source, from its start.
    void queueProgramDraws(int count = 2000) {
        FixedSequenceRandom source;
        for (int i = 0; i < count; ++i) started.random.draws.push_back(source.next());
    }

    // Whether every entry carries its position's number.
    bool numberedInOrder() const {
        for (int i = 0; i < window.frameCount(); ++i) {
            if (window.state().frames.entries()[i].rfind(" " + std::to_string(i + 1) + "  :- ",
                                                         0) != 0) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace gly::testing
