#pragma once
// The program's text files: 8-bit bytes, one value per line, every line
// ended by CR LF. Failures come back as a message naming the file and the
// system's reason.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frames/frame_times.h"

namespace gly {

// The longest line worth keeping: the game cuts a console line at 1023 bytes
// and a folder path ends at 4096, so no name or folder needs more.
inline constexpr std::uintmax_t kLongestLineBytes = 4096;

// The largest file read: a frameset of kMaxFrames frames, its two head lines
// and kMaxFrames + 1 records of two lines, each at its longest with CR LF.
inline constexpr std::uintmax_t kLargestFileBytes =
    (2 + 2 * (kMaxFrames + 1)) * (kLongestLineBytes + 2);

struct ReadResult {
    std::vector<std::string> lines;    // without their line ends
    std::optional<std::string> error;  // set when the file could not be read
};

// Reads every line. A line ends at LF, with a CR before it dropped; a last
// line without a line end counts as a line. Only an ordinary file of at most
// kLargestFileBytes is read; a FIFO or device is refused without waiting.
ReadResult readLines(const std::filesystem::path& path);

// Reads the first line only, as `readLines` would give it: no line for an
// empty file. A first line longer than kLongestLineBytes is refused.
ReadResult readFirstLine(const std::filesystem::path& path);

// Writes the lines, each followed by CR LF, into a temporary file beside
// `path` and then renames it over `path`: the old file stays whole until the
// new one is complete. An existing `path` must be an ordinary file that takes
// writing. Returns the error message on failure, after which the old file and
// the folder are as they were.
std::optional<std::string> writeLines(const std::filesystem::path& path,
                                      const std::vector<std::string>& lines);

// The bytes `writeLines` writes.
std::string textFileBytes(const std::vector<std::string>& lines);

}  // namespace gly
