#pragma once
// What the export checks before and after it writes the script: a frame the
// game cannot take refuses the export, and frames the game takes otherwise
// than the list shows them are summed up after writing.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frames/frame_times.h"

namespace gly {

// A script above this size leaves the console too little room for the
// player's own key commands while it runs.
inline constexpr size_t kConsoleNearlyFullBytes = 14746;  // 90 % of the buffer
// The longest wait the game reads as written: it reads waits as a C int.
inline constexpr double kLongestWait = 2147483647;

// Nothing when the game can run every line of the script as written; else
// the one message that refuses the export, naming the frames by reason: a
// name the console cannot read, a line the console would cut (and run its
// rest as a command of its own), or a time the game cannot wait.
std::optional<std::string> exportRefusal(const std::vector<std::string>& entries,
                                         std::span<const TimeSlot> times,
                                         const std::vector<std::string>& scriptLines);

// Nothing when all is well; else one text naming how many frames the game
// shows differently, by rule with the first few frame numbers, the times the
// game waits otherwise than written, and the script's size against the
// console buffer.
std::optional<std::string> exportCheckSummary(const std::vector<std::string>& entries,
                                              std::span<const TimeSlot> times, size_t scriptBytes);

}  // namespace gly
