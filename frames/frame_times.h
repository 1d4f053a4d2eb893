#pragma once
// The frame list's time slots: slot i is the time of the frame at position i.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace gly {

constexpr int kMaxFrames = 1001;

using TimeSlot = std::optional<double>;  // nothing, or a time in wait steps
using FrameTimes = std::array<TimeSlot, kMaxFrames>;

constexpr double kDefaultFrameTime = 50;
constexpr double kMinimumTime = 3;

// A slot read as a number: nothing counts as 0.
inline double timeOf(const TimeSlot& slot) {
    return slot.value_or(0);
}

// Whether the time field may hold this text: nothing yet, a number a
// frameset file can keep (a finite plain number, blanks around it), or the
// start of one as it is typed ("-", "1.", "1e").
bool isTimeText(std::string_view text);

// How long the preview shows a frame: its time in wait steps of 5 ms,
// rounded half to even and limited to what the window's timer takes.
inline int displayMilliseconds(const TimeSlot& slot) {
    const double ms = std::nearbyint(timeOf(slot) * 5);
    return static_cast<int>(std::clamp(ms, 0.0, 65535.0));
}

}  // namespace gly
