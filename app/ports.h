#pragma once
// What the window-free core asks of the platform, passed in as interfaces.

#include <filesystem>
#include <optional>
#include <string>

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

// The uniform source on [0, 1) of the random effects.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Ends the program at once (the game was not found at start-up).
class Process {
public:
    virtual ~Process() = default;
    virtual void exitNow() = 0;
};

// Runs the one search for a file below a folder, for example with a progress
// display. Gives the full path of the file found, or nullopt when there is none
// or the user cancelled.
class SearchRunner {
public:
    virtual ~SearchRunner() = default;
    virtual std::optional<std::filesystem::path> run(const std::filesystem::path& root,
                                                     const std::string& fileName) = 0;
};

// Runs the search on the caller's thread, without a display.
SearchRunner& plainSearchRunner();

}  // namespace gly
