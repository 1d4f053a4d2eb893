#pragma once
// The settings file gly.cfg and the drive prompt of start-up. LoadSettings,
// which uses them, is a handler of the main window.

#include <filesystem>
#include <optional>
#include <string>

#include "files/game_profile.h"
#include "files/outcome.h"
#include "name/game_text.h"

namespace gly {

inline const std::string kSettingsFileName = "gly.cfg";
inline const std::string kDrivePrompt =
    "This may take a few seconds while Glyphane searches for Wolfenstein. Please enter the drive "
    "letter where you installed RTCW (eg C)";
// Shown under the drive prompt where a folder may be typed instead (not Windows).
inline const std::string kFolderHint =
    "Instead of a drive letter you may type a folder to search, such as ~/rtcw.";
inline const std::string kDriveTitle = "RTCW Install drive";
inline const std::string kDefaultDrive = "C";
inline const std::string kGameMissingMessage =
    "Glyphane will now exit as no Return to Castle Wolfenstein installation was found...";

// The folder to search for an answer to the drive prompt; nullopt when the
// answer names none. A drive letter may be written "C", "c", "C:" or "C:\".
// On Windows it names the drive's root. Elsewhere it names the folder that
// Wine maps the drive to ($WINEPREFIX/dosdevices/c:, the prefix ~/.wine by
// default), and an answer holding "/" or beginning with "~" is taken as a
// folder, relative ones below `workingFolder`. An answer holding a line
// break names none: gly.cfg could not keep the folder.
std::optional<std::filesystem::path> searchRootFor(const std::string& answer,
                                                   const std::filesystem::path& workingFolder);

// The folder that keeps a run's settings files (gly.cfg and glygame.cfg):
// the working folder, or the user's own settings folder, which is made when
// it is first written to.
struct SettingsPlace {
    std::filesystem::path folder;
    bool isUserFolder = false;
};

// Where a run keeps its settings files: the working folder when it holds a
// gly.cfg, else the user's settings folder when that holds one. With
// neither, where a new gly.cfg goes: the working folder, or the user's
// settings folder when the program was started to open a frameset (a file
// manager starts it in the frameset's folder, which keeps no settings).
SettingsPlace settingsPlaceOf(const std::filesystem::path& workingFolder,
                              const std::filesystem::path& userFolder, bool openingFrameset);

// Why gly.cfg cannot keep this game folder as its one line (a line break
// would split it); nothing when it can.
std::optional<std::string> unkeepableReason(const std::string& gameDir);

// The first line of the settings file in `folder`: nothing when there is no
// file of exactly that name, a failure when it cannot be read or holds no
// line.
std::optional<Outcome<std::string>> readSettings(const std::filesystem::path& folder);

// Writes the game folder as the settings file's one line; a folder gly.cfg
// cannot keep is refused.
Done saveSettings(const SettingsPlace& place, const std::string& gameDir);

// The game chosen in Options > Game, kept beside the settings file in a file
// of its own: one line, the game's key.
inline const std::string kGameChoiceFileName = "glygame.cfg";

// The game the choice file names: nothing when there is no such file, a
// failure when it cannot be read or names no game known here.
std::optional<Outcome<GameId>> readGameChoice(const std::filesystem::path& folder);

Done saveGameChoice(const SettingsPlace& place, GameId game);

// View > Game View and its place and zoom, kept beside the settings file in
// a file of its own: one line, "shown scoreboard 2" or "hidden chat 3".
inline const std::string kGameViewFileName = "glyview.cfg";

struct GameViewChoice {
    bool shown = true;
    GamePlace place = GamePlace::Scoreboard;
    int zoom = 2;
    bool operator==(const GameViewChoice&) const = default;
};

// The choice the file keeps: nothing when there is no such file, a failure
// when it cannot be read or its line is not one this program writes.
std::optional<Outcome<GameViewChoice>> readGameViewChoice(const std::filesystem::path& folder);

Done saveGameViewChoice(const SettingsPlace& place, const GameViewChoice& choice);

// The drive prompt as shown: where Wine maps the drives, it says that a
// folder is taken too.
std::string drivePromptShown();

// The drive prompt shown again after an answer that gave no game: why, then
// the prompt. `root` is the folder searched, nothing when the answer named
// none.
std::string retryPrompt(const std::string& answer,
                        const std::optional<std::filesystem::path>& root);

// The folder part of a file's path, with its trailing separator.
std::string folderOf(const std::string& file);

}  // namespace gly
