#pragma once
// The one summary shown before the export's completion message when the game
// would change frames or cannot take the script as it is.

#include <optional>
#include <string>
#include <vector>

namespace gly {

// A script above this size leaves the console too little room for the
// player's own key commands while it runs.
inline constexpr size_t kConsoleNearlyFullBytes = 14746;  // 90 % of the buffer

// Nothing when all is well; else one text naming how many frames the game
// shows differently, by rule with the first few frame numbers, and the
// script's size against the console buffer.
std::optional<std::string> exportCheckSummary(const std::vector<std::string>& entries,
                                              size_t scriptBytes);

}  // namespace gly
