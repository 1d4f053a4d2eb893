#pragma once
// Frameset files: the frame list's entry texts with their times.
//
// Layout for N frames: the magic line, N, then N + 1 records of two lines
// (entry text, time) where the last record closes the file with an empty
// entry and the time of slot N. Numbers are written between two blanks; an
// empty time line stands for a slot without a time.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/outcome.h"
#include "frames/frame_times.h"

namespace gly {

inline const std::string kFramesetMagic = "GLY-Frameset file";
inline const std::string kFramesetExtension = ".gly";
inline const std::string kNotFramesetMessage = "This file is not a Glyphane file.";

struct Frameset {
    std::vector<std::string> entries;
    // Slots 0 to N, the closing record's slot N included; a full list of
    // 1001 frames has no slot for it, and its closing time is dropped.
    std::vector<TimeSlot> times;
};

// The file's lines for these entries and time slots (slot i belongs to entry
// i; the closing record takes slot N when `times` has it, else stays empty).
std::vector<std::string> framesetLines(const std::vector<std::string>& entries,
                                       std::span<const TimeSlot> times);

// Writes the frameset file; a failure leaves any old file whole. An entry
// with a line break or longer than kLongestLineBytes is refused, so that
// every file saved loads back.
Done SaveFrameset(const std::filesystem::path& path, const std::vector<std::string>& entries,
                  std::span<const TimeSlot> times);

// Why a frameset cannot be saved or loaded under this path: a line break in
// its file name or folder, which would break the one-line places a path is
// shown in and kept in. Nothing when it can.
std::optional<std::string> framesetPathFault(const std::filesystem::path& path);

// Reads and checks the whole file. An entry that SaveFrameset would refuse
// is refused here too. A refusal names the file and the line at fault; when
// the first line is not the magic text it is "This file is not a Glyphane
// file." with a second line naming the file and what is wrong.
Outcome<Frameset> LoadFrameset(const std::filesystem::path& path);

}  // namespace gly
