#pragma once
// What the export checks before and after it writes the script: a frame the
// game cannot take refuses the export, and frames the game takes otherwise
// than the list shows them are summed up after writing.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/game_profile.h"
#include "frames/frame_times.h"

namespace gly {

// A script above this size (90 % of the console buffer) leaves the console
// too little room for the player's own key commands while it runs.
constexpr size_t consoleNearlyFullBytes(size_t consoleBuffer) {
    return consoleBuffer * 9 / 10 + 1;
}
// The longest wait the game reads as written: it reads waits as a C int.
inline constexpr double kLongestWait = 2147483647;

// Nothing when the game can run every line of the script as written; else
// the one message that refuses the export, naming the frames by reason: a
// name the console cannot read, a line the console would cut (and run its
// rest as a command of its own), or a time the game cannot wait.
std::optional<std::string> exportRefusal(const std::vector<std::string>& entries,
                                         std::span<const TimeSlot> times,
                                         const std::vector<std::string>& scriptLines,
                                         const GameProfile& game = defaultGameProfile());

// Nothing when all is well; else one text naming how many frames the game
// shows differently, by rule with the first few frame numbers, the times the
// game waits otherwise than written, frames faster than the server takes
// name changes, and the script's size against the console buffer.
std::optional<std::string> exportCheckSummary(const std::vector<std::string>& entries,
                                              std::span<const TimeSlot> times, size_t scriptBytes,
                                              const GameProfile& game = defaultGameProfile());

}  // namespace gly
