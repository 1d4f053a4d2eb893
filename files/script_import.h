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

// A line of the script, numbered from 1, without its line end.
struct ScriptLine {
    int number = 0;
    std::string text;
    bool operator==(const ScriptLine&) const = default;
};

struct ImportedScript {
    std::vector<std::string> names;  // in the order the script sets them
    std::vector<double> times;       // one per name: its waits added up
    // Lines holding a command that is neither a name nor a wait of a name
    // (a wait before the first name included), each line once.
    std::vector<ScriptLine> unread;
};

// Names are set by "set name", "seta name" or "name" (letter case ignored),
// quoted or not; "wait N" adds N (1 without a number) to the last name's
// time. Comments and blank lines run nothing. A bind that runs a script is
// the script's own replay key and is passed over. Commands are cut, and
// "set" joins its words, by the game's rules.
ImportedScript readNameScript(std::string_view text, const GameProfile& game);

// The script file read and its names taken; a failure names the file and the
// system's reason.
Outcome<ImportedScript> importNameScript(const std::filesystem::path& file,
                                         const GameProfile& game);

// The message on lines left out, each with its number and text; empty when
// there are none.
std::string unreadLinesMessage(const std::string& fileName, const std::vector<ScriptLine>& unread);

}  // namespace gly
