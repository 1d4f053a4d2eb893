#include "files/export_check.h"

#include <map>

#include "files/script_export.h"
#include "frames/frame_entry.h"
#include "name/game_name.h"

namespace gly {
namespace {

constexpr size_t kNumbersShown = 5;

// "frames 2, 3 and 4" / "frames 2, 3, 4, 5, 6 and 7 more"
std::string frameNumbers(const std::vector<int>& numbers) {
    std::string out = numbers.size() == 1 ? "frame " : "frames ";
    const size_t shown = std::min(numbers.size(), kNumbersShown);
    for (size_t i = 0; i < shown; ++i) {
        if (i > 0) out += (i + 1 == shown && shown == numbers.size()) ? " and " : ", ";
        out += std::to_string(numbers[i]);
    }
    if (numbers.size() > shown) out += " and " + std::to_string(numbers.size() - shown) + " more";
    return out;
}

std::string sizeLine(size_t scriptBytes) {
    const std::string size = "The script is " + std::to_string(scriptBytes) + " bytes; ";
    if (scriptBytes >= kConsoleBufferBytes) {
        return size + "the game's console takes at most " + std::to_string(kConsoleBufferBytes) +
               ", so the game will not run it.";
    }
    return size + "so close to the console's " + std::to_string(kConsoleBufferBytes) +
           " bytes that key presses can be lost while it runs.";
}

}  // namespace

std::optional<std::string> exportCheckSummary(const std::vector<std::string>& entries,
                                              size_t scriptBytes) {
    std::map<GameNameRule, std::vector<int>> framesByRule;
    int changedFrames = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const GameNameCheck check = checkGameName(FrameEntryToName(entries[i]));
        if (!check.changed()) continue;
        ++changedFrames;
        for (GameNameRule rule : check.rules) framesByRule[rule].push_back(static_cast<int>(i) + 1);
    }
    const bool sizeMatters = scriptBytes > kConsoleNearlyFullBytes;
    if (changedFrames == 0 && !sizeMatters) return std::nullopt;

    std::string text;
    if (changedFrames > 0) {
        text = "The game will show " + std::to_string(changedFrames) + " of " +
               std::to_string(entries.size()) + " frames differently:\n";
        for (const auto& [rule, numbers] : framesByRule) {
            text += "- " + describe(rule) + " (" + frameNumbers(numbers) + ")\n";
        }
    }
    if (sizeMatters) text += (text.empty() ? "" : "\n") + sizeLine(scriptBytes) + "\n";
    text += "\nThe script was written as it is.";
    return text;
}

}  // namespace gly
