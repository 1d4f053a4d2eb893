#pragma once
// The frame list's time slots: slot i is the time of the frame at position i.

#include <array>
#include <optional>

namespace gly {

constexpr int kMaxFrames = 1001;

using TimeSlot = std::optional<double>;  // nothing, or a time in wait steps
using FrameTimes = std::array<TimeSlot, kMaxFrames>;

constexpr double kDefaultFrameTime = 50;
constexpr double kMinimumTime = 3;

// A slot read as a number: nothing counts as 0.
inline double timeOf(const TimeSlot& slot) { return slot.value_or(0); }

}  // namespace gly
