// The program's own random source.

#include "effects/random_source.h"

#include <gtest/gtest.h>

namespace gly::testing {
namespace {

TEST(FixedSequenceRandom, IsTheStandardSixtyFourBitMersenneTwisterFromItsDefaultSeed) {
    FixedSequenceRandom source;
    for (int i = 1; i < 10000; ++i) {
        const double r = source.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // The standard fixes the 10000th output of std::mt19937_64.
    EXPECT_EQ(source.next(),
              static_cast<double>(9981545732273789042ull >> 11) / 9007199254740992.0);
}

}  // namespace
}  // namespace gly::testing
