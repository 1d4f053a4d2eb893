#pragma once
// The game script name.cfg: one "set name" and "wait" per frame, then a bind
// line that runs the script again.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "files/platform.h"
#include "frames/frame_times.h"

namespace gly {

inline const std::string kScriptFileName = "name.cfg";
inline const std::string kExportTitle = "Export complete...";
// The comment lines and the blank line before the first frame line.
inline constexpr size_t kScriptHeadLines = 4;

// Where the script goes: the game folder and the file name, with a
// separator between them when the folder lacks one.
std::filesystem::path scriptPath(const std::string& gameDir);

// The name as a frame line writes it: unchanged when the game's console reads
// it back as it is, else between double quotes (";", "//", "/*", bytes below
// 32 or above 127, blanks at either end or two in a row, an empty name).
std::string consoleName(const std::string& name);

// Whether a name can be written at all: the console cannot take a double
// quote, a line break or a null byte even between quotes.
bool fitsConsole(const std::string& name);

// The script's lines: three comment lines, a blank line, one frame line per
// entry ("set name " + name + ";wait " + time, a slot without a time as 0), a
// blank line and the bind line. Where file names differ by letter case, the
// bind line names the file as it is written.
std::vector<std::string> BuildScript(const std::vector<std::string>& entries,
                                     std::span<const TimeSlot> times, const std::string& bindKey,
                                     FileNameCase fileNameCase = kFileNameCase);

// The completion message; its line breaks are single CR bytes.
std::string exportMessage(int frameCount, const std::string& bindKey);

}  // namespace gly
