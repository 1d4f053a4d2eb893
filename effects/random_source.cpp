/*
 * Shifts out 11 of 64 bits, so the scaled number stays below 1.
 */
#include "effects/random_source.h"

namespace gly {

double FixedSequenceRandom::next() {
    constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(engine_() >> 11) * kTwoToMinus53;
}

}  // namespace gly
