#pragma once
// The program's random source: never seeded from the clock, so every start
// of the program draws the same sequence, on every platform and compiler.

#include <random>

namespace gly {

// The uniform source on [0, 1) of the random effects.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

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
