#pragma once
// What the window-free core asks of the platform, passed in as interfaces.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "effects/random_source.h"
#include "files/game_search.h"
#include "files/platform.h"

namespace gly {

enum class SaveChoice { Save, Discard, Cancel };

// Modal message and input boxes. Texts are the program's 8-bit texts.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // An OK-only box without icon; an empty title shows the program's title.
    virtual void message(const std::string& text, const std::string& title = {}) = 0;
    // A box with a prompt and a default answer; nullopt when cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;
    // A box that chooses an existing file, starting in `folder` and offering
    // the files that match `pattern`; nullopt when cancelled. Boxes that
    // cannot choose files choose none.
    virtual std::optional<std::filesystem::path> fileToOpen(const std::string& title,
                                                            const std::filesystem::path& folder,
                                                            const std::string& pattern) {
        (void)title, (void)folder, (void)pattern;
        return std::nullopt;
    }
    // A file chosen to write, and which of `filters` ("Title (*.ext)") was
    // chosen with it; nullopt when cancelled.
    struct ChosenFile {
        std::filesystem::path file;
        size_t filter = 0;
    };
    virtual std::optional<ChosenFile> fileToSave(const std::string& title,
                                                 const std::filesystem::path& folder,
                                                 const std::string& suggestedName,
                                                 const std::vector<std::string>& filters) {
        (void)title, (void)folder, (void)suggestedName, (void)filters;
        return std::nullopt;
    }
    // A folder chosen, starting at `folder`; nullopt when cancelled. A view
    // without a folder box asks for the folder's path in an input box.
    virtual std::optional<std::filesystem::path> folderToUse(const std::string& title,
                                                             const std::filesystem::path& folder) {
        const auto typed = input("Type the full path of the folder to use.", title, textOf(folder));
        if (!typed || typed->empty())
            return std::nullopt;
        return pathOf(*typed);
    }
    // A question with the buttons Save, Discard and Cancel (closing the box
    // is Cancel). A view without the box goes on as if Discard was chosen.
    virtual SaveChoice askToSave(const std::string& /*question*/) { return SaveChoice::Discard; }
    // A question with the buttons Replace and Cancel; whether Replace was
    // chosen. A view without the box replaces.
    virtual bool confirmReplace(const std::string& /*question*/) { return true; }
};

// Ends the program at once (the game was not found at start-up).
class Process {
  public:
    virtual ~Process() = default;
    virtual void exitNow() = 0;
};

}  // namespace gly
