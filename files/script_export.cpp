/*
 * Builds the text of the game script and the path and message that go with it, leaving the writing
 * to the caller. BuildScript turns each entry into a name with FrameEntryToName, quotes it through
 * consoleName where needed and adds its wait. It does not call fitsConsole, so a caller has to
 * check the names first.
 */
#include "files/script_export.h"

#include "frames/frame_entry.h"
#include "name/number_text.h"

namespace gly {
namespace {

bool holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

bool outsidePlainAscii(unsigned char byte) {
    return byte < 32 || byte > 127;
}

bool needsQuotes(const std::string& name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ')
        return true;
    if (holds(name, ";") || holds(name, "//") || holds(name, "/*") || holds(name, "  "))
        return true;
    for (unsigned char byte : name) {
        if (outsidePlainAscii(byte))
            return true;
    }
    return false;
}

std::string execCommand(FileNameCase fileNameCase) {
    // The capital reaches the same file where letter case is ignored; where it counts, the name
    // must match kScriptFileName.
    return fileNameCase == FileNameCase::Counts ? "exec name.cfg" : "exec Name.cfg";
}

}  // namespace

std::filesystem::path scriptPath(const std::string& gameDir) {
    const bool joined =
        gameDir.empty() || gameDir.back() == kPathSeparator || gameDir.back() == '/';
    return pathOf(gameDir + (joined ? "" : std::string(1, kPathSeparator)) + kScriptFileName);
}

std::string consoleName(const std::string& name) {
    return needsQuotes(name) ? "\"" + name + "\"" : name;
}

bool fitsConsole(const std::string& name) {
    // The length is passed because a plain literal would end at its null byte and leave that byte
    // untested.
    return name.find_first_of(std::string("\"\r\n\0", 4)) == std::string::npos;
}

std::vector<std::string> BuildScript(const std::vector<std::string>& entries,
                                     std::span<const TimeSlot> times, const std::string& bindKey,
                                     FileNameCase fileNameCase) {
    std::vector<std::string> lines{
        "//   Glyphane generated code",
        "//   Shows the animated player name once, and the bind key below shows it again",
        "//   Made for Return to Castle Wolfenstein",
        " ",
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        // Three entries with two times give the third a wait of 0; times beyond the last entry are
        // not used.
        const double time = i < times.size() ? timeOf(times[i]) : 0;
        lines.push_back("set name " + consoleName(FrameEntryToName(entries[i])) + ";wait " +
                        signedNumberText(time));
    }
    lines.emplace_back(" ");
    lines.push_back("bind " + bindKey + " \"" + execCommand(fileNameCase) + "\"");
    return lines;
}

std::string exportMessage(int frameCount, const std::string& bindKey) {
    return signedNumberText(frameCount) +
           " frames successfully exported.\r\r    Bind key = " + bindKey +
           "\r    Filename = " + kScriptFileName;
}

}  // namespace gly
