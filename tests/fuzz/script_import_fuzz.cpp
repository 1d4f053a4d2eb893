// Name scripts of any bytes: the import accounts for every frame and names
// only real lines, by every game's console rules, and frames the export can
// write come back from its script unchanged.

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

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

void checkSound(const ImportedScript& script, const std::string& text) {
    require(script.names.size() == script.times.size(), "a time for every name");
    const std::vector<std::string> lines = linesOf(text);
    int previous = 0;
    for (const ScriptLine& line : script.unread) {
        require(line.number > previous, "lines left out are listed once, in order");
        require(line.number <= static_cast<int>(lines.size()), "lines left out exist");
        require(line.text == lines[line.number - 1], "a line left out is shown as written");
        previous = line.number;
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
    require(again.unread.empty(), "an exported script leaves no line out");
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
