#pragma once
// Reading a name script back into frames: an exported name.cfg, or one
// written by hand or by another program. The script is cut into commands and
// words as the game's console cuts it; each name it sets starts a frame, and
// the waits after that name give the frame's time.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/game_profile.h"
#include "files/outcome.h"

namespace gly {

inline const std::string kImportTitle = "Import Script...";
inline const std::string kScriptPattern = "*.cfg";

// A command of the script as written, without the blanks around it, and
// the number (from 1) of the line it starts on.
struct ScriptCommand {
    int line = 0;
    std::string text;
    bool operator==(const ScriptCommand&) const = default;
};

struct ImportedScript {
    std::vector<std::string> names;  // in the order the script sets them
    std::vector<double> times;       // one per name: its waits added up
    // The commands that neither set a name nor wait after one (a wait
    // before the first name included), in the script's order.
    std::vector<ScriptCommand> leftOut;
    // The line of the script's first null byte, 0 when it has none: the game
    // runs an executed script only up to there, and the import reads no
    // further either.
    int nullByteLine = 0;
};

// Names are set by "set name", "seta name" or "name" (letter case ignored),
// quoted or not; "wait N" adds N (1 without a number) to the last name's
// time. Comments and blank lines run nothing. A bind that runs a script is
// the script's own replay key and is passed over. Commands are cut, and
// "set" joins its words, by the game's rules. The script ends at its first
// null byte, as it does for the game.
ImportedScript readNameScript(std::string_view text, const GameProfile& game);

// The script file read and its names taken; a failure names the file and the
// system's reason.
Outcome<ImportedScript> importNameScript(const std::filesystem::path& file,
                                         const GameProfile& game);

// What the import tells about the script besides its frames: the commands
// left out, each with its line's number, and the rest of the file after a
// null byte; empty when there is nothing to tell.
std::string importNotes(const std::string& fileName, const ImportedScript& script);

}  // namespace gly
