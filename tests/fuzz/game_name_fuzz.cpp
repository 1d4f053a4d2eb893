// What each game makes of any name: a name the game keeps is short and plain
// by that game's rules, every change is named by a rule, and (but in iortcw,
// whose cleaner can leave a blank in front) it stays as it is when set again.

#include <algorithm>

#include "files/game_profile.h"
#include "fuzz_support.h"
#include "name/game_name.h"

namespace gly::fuzzing {
namespace {

// Whether the game can keep this byte of a name.
bool keeps(unsigned char c, GameNameRules::HighBytes highBytes) {
    if (c <= 127)
        return true;
    return highBytes == GameNameRules::HighBytes::LatinKept && c > 0xA0 && c != 0xFF;
}

void checkName(const std::string& name, const GameProfile& game) {
    const GameNameCheck check = checkGameName(name, game.names);
    require(check.bytes == static_cast<int>(check.shown.size()), "bytes counts the kept name");
    require(check.bytes <= kGameNameBytes, "the kept name fits the game");
    require(check.shown.find_first_of("\\;\"") == std::string::npos, "no forbidden character");
    require(std::all_of(
                check.shown.begin(), check.shown.end(),
                [&](char c) { return keeps(static_cast<unsigned char>(c), game.names.highBytes); }),
            "only bytes the game keeps");
    require(std::is_sorted(check.rules.begin(), check.rules.end()) &&
                std::adjacent_find(check.rules.begin(), check.rules.end()) == check.rules.end(),
            "each rule once, in rule order");
    require(check.changed() == (check.shown != name),
            "a rule is named exactly when the name changes");
    for (GameNameRule rule : check.rules)
        require(!describe(rule).empty(), "every rule is described");
    if (game.id == GameId::Iortcw)
        return;
    const GameNameCheck again = checkGameName(check.shown, game.names);
    require(again.shown == check.shown && !again.changed(), "a kept name stays when set again");
}

}  // namespace
}  // namespace gly::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    const std::string name = fuzzing::textOf(data, size);
    for (const GameProfile& game : gameProfiles()) fuzzing::checkName(name, game);
    return 0;
}
