#pragma once
// The key names the game's "bind" command knows.

#include <optional>
#include <string>
#include <string_view>

namespace gly {

// The key as the bind line should name it, or nothing when the game has no
// such key. Names are matched without regard to letter case; a single
// letter is written in lower case, since the game binds "A" to a key that
// is never pressed, and named keys in the game's own spelling.
std::optional<std::string> gameKeyName(std::string_view typed);

// One sentence saying which key names the game takes.
extern const std::string kGameKeyNamesHint;

}  // namespace gly
