#pragma once
// The program's random source: never seeded from the clock, so every start
// of the program draws the same sequence, on every platform and compiler.

#include <random>

#include "app/ports.h"

namespace gly {

// std::mt19937_64, whose output sequence the C++ standard fixes, from its
// default seed 5489. Each number is the top 53 bits of the next output scaled
// by 2^-53: uniform on [0, 1) and the same everywhere (unlike the standard
// distributions, whose results differ between libraries).
class FixedSequenceRandom : public RandomSource {
  public:
    double next() override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace gly
