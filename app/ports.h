#pragma once
// What the window-free core asks of the platform, passed in as interfaces.

#include <optional>
#include <string>

#include "effects/random_source.h"
#include "files/game_search.h"

namespace gly {

// Modal message and input boxes. Texts are the program's 8-bit texts.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An OK-only box without icon; an empty title shows the program's title.
    virtual void message(const std::string& text, const std::string& title = {}) = 0;
    // A box with a prompt and a default answer; nullopt when cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;
};

// Ends the program at once (the game was not found at start-up).
class Process {
public:
    virtual ~Process() = default;
    virtual void exitNow() = 0;
};

}  // namespace gly
