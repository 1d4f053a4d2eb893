// The effect table: the room each effect needs in the frame list before it
// runs.

#include "effects/effect_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gly::testing {
namespace {

// Looks each effect up by name and compares its room with a count worked out by hand over sixteen
// cells. In "a-b" one cell is a dash and the thirteen past the name are empty, so 16 - 1 = 15.
TEST(EffectTable, EachEffectNeedsRoomForTheFramesItMakes) {
    struct Case {
        std::string what;
        std::string effect;
        std::string startName;
        int frames;
    };
    const std::string sixteenDashes(16, '-');
    // "^1--^4-" fills three cells with dashes, which leaves 16 - 3 = 13. The last name has
    // eighteen characters, but its last two dashes fall outside the cells.
    const std::vector<Case> cases = {
        {"a scroll makes one frame per cell", "Left scroll off", "abc", 16},
        {"so does a colour loop, whatever the name", "Right colour loop", sixteenDashes, 16},
        {"Reintegrate makes one per cell not yet a dash", "Reintegrate", "a-b", 15},
        {"blanks and empty cells are no dashes", "Disintegrate", "a b", 16},
        {"colour codes take no cell", "Reintegrate", "^1--^4-", 13},
        {"an all-dash start needs no room", "Disintegrate", sixteenDashes, 0},
        {"only the sixteen cells shown count", "Reintegrate", "ab" + sixteenDashes, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int index = indexOfEffect(c.effect);
        // A negative index would read before the start of kEffects.
        ASSERT_GE(index, 0);
        EXPECT_EQ(framesNeeded(kEffects[index], c.startName), c.frames);
    }
}

}  // namespace
}  // namespace gly::testing
