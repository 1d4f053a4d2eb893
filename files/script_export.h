#pragma once
// The game script name.cfg: one "set name" and "wait" per frame, then a bind
// line that runs the script again.

#include <span>
#include <string>
#include <vector>

#include "files/platform.h"
#include "frames/frame_times.h"

namespace gly {

inline const std::string kScriptFileName = "name.cfg";
inline const std::string kExportTitle = "Export complete...";
// The game's console buffer: a larger script is cut off when executed.
inline constexpr size_t kConsoleBufferBytes = 16384;

// The name as a frame line writes it: unchanged when the game's console reads
// it back as it is, else between double quotes (";", "//", "/*", bytes below
// 32 or above 127, blanks at either end or two in a row, an empty name).
std::string consoleName(const std::string& name);

// Whether a name can be written at all: the console cannot take a double
// quote, a line break or a null byte even between quotes.
bool fitsConsole(const std::string& name);

// The numbers (from 1) of the frames whose names do not fit the console.
std::vector<int> framesNotFittingConsole(const std::vector<std::string>& entries);

// The script's lines: three comment lines, a blank line, one frame line per
// entry ("set name " + name + ";wait " + time, a slot without a time as 0), a
// blank line and the bind line. Where file names differ by letter case, the
// bind line names the file as it is written.
std::vector<std::string> BuildScript(const std::vector<std::string>& entries,
                                     std::span<const TimeSlot> times, const std::string& bindKey,
                                     FileNameCase fileNameCase = kFileNameCase);

// The completion message; its line breaks are single CR bytes.
std::string exportMessage(int frameCount, const std::string& bindKey);

// Whether an answer to "Change Bind" is a single key name: no blank, control
// byte, double quote, ";" or comment start that would break the bind line.
bool isBindKey(const std::string& key);

}  // namespace gly
