// What the game makes of any name: a name the game keeps is short, plain and
// stays as it is when set again, and every change is named by a rule.

#include <algorithm>

#include "fuzz_support.h"
#include "name/game_name.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    using namespace gly::fuzzing;
    const std::string name = textOf(data, size);
    const GameNameCheck check = checkGameName(name);
    require(check.bytes == static_cast<int>(check.shown.size()), "bytes counts the kept name");
    require(check.bytes <= kGameNameBytes, "the kept name fits the game");
    require(check.shown.find_first_of("\\;\"") == std::string::npos, "no forbidden character");
    require(std::none_of(check.shown.begin(), check.shown.end(),
                         [](char c) { return static_cast<unsigned char>(c) > 127; }),
            "no byte above 127");
    require(std::is_sorted(check.rules.begin(), check.rules.end()) &&
                std::adjacent_find(check.rules.begin(), check.rules.end()) == check.rules.end(),
            "each rule once, in rule order");
    require(check.changed() == (check.shown != name),
            "a rule is named exactly when the name changes");
    const GameNameCheck again = checkGameName(check.shown);
    require(again.shown == check.shown && !again.changed(), "a kept name stays when set again");
    for (GameNameRule rule : check.rules)
        require(!describe(rule).empty(), "every rule is described");
    return 0;
}
