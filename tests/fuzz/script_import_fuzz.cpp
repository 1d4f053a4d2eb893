// Name scripts of any bytes: the import accounts for every frame, names
// only real commands and stops at the first null byte, by every game's
// console rules, and frames the export can write come back from its script
// unchanged.

#include <algorithm>
#include <cmath>

#include "files/game_console.h"
#include "files/script_export.h"
#include "files/script_import.h"
#include "frames/frame_entry.h"
#include "fuzz_support.h"
#include "name/number_text.h"

namespace gly::fuzzing {
namespace {

// Where each line of `text` starts.
std::vector<size_t> lineStarts(const std::string& text) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            starts.push_back(i + 1);
    }
    return starts;
}

void checkSound(const ImportedScript& script, const std::string& text) {
    require(script.names.size() == script.times.size(), "a time for every name");
    const size_t nullByte = text.find('\0');
    const std::string read = text.substr(0, nullByte);
    require(
        script.nullByteLine == (nullByte == std::string::npos ? 0 : int(lineStarts(read).size())),
        "the first null byte's line is named");
    const std::vector<size_t> starts = lineStarts(read);
    int previous = 1;
    size_t searchFrom = 0;
    for (const ScriptCommand& command : script.leftOut) {
        require(command.line >= previous, "commands left out are listed in order");
        require(command.line <= static_cast<int>(starts.size()), "commands left out exist");
        const size_t at = read.find(command.text, std::max(searchFrom, starts[command.line - 1]));
        require(at != std::string::npos, "a command left out is shown as written");
        searchFrom = at + command.text.size();
        previous = command.line;
    }
}

// A name a frame entry keeps (no ":- " in it), the export writes and the
// game's "set" keeps as it is.
bool exportable(const std::string& name, const GameProfile& game) {
    return FrameEntryToName(MakeFrameEntry(1, name)) == name && fitsConsole(name) &&
           setCommandValue(consoleWords("set name " + consoleName(name)), game.set) == name;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The exportable frames, exported and imported again, come back the same.
void checkRoundTrip(const ImportedScript& script, const GameProfile& game) {
    std::vector<std::string> names;
    std::vector<std::string> entries;
    std::vector<TimeSlot> times;
    for (size_t i = 0; i < script.names.size() && entries.size() < kMaxFrames; ++i) {
        if (!exportable(script.names[i], game) || !std::isfinite(script.times[i]))
            continue;
        names.push_back(script.names[i]);
        entries.push_back(MakeFrameEntry(static_cast<int>(entries.size()) + 1, script.names[i]));
        times.emplace_back(script.times[i]);
    }
    const std::vector<std::string> lines = BuildScript(entries, times, "p");
    if (std::any_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.size() > kLongestConsoleCommand; }))
        return;
    const ImportedScript again = readNameScript(joined(lines), game);
    require(again.names == names, "exported names import back");
    require(again.leftOut.empty(), "an exported script leaves no command out");
    for (size_t i = 0; i < times.size(); ++i) {
        require(signedNumberText(again.times[i]) == signedNumberText(*times[i]),
                "exported times import back as written");
    }
}

}  // namespace
}  // namespace gly::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    using namespace gly::fuzzing;
    const std::string text = textOf(data, size);
    for (const GameProfile& game : gameProfiles()) {
        const ImportedScript script = readNameScript(text, game);
        checkSound(script, text);
        checkRoundTrip(script, game);
    }
    return 0;
}
