#pragma once
// The program's text files: 8-bit bytes, one value per line, every line
// ended by CR LF. Failures come back as a message naming the file and the
// system's reason.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/outcome.h"
#include "frames/frame_times.h"

namespace gly {

// The longest line worth keeping: the game cuts a console line at 1023 bytes
// and a folder path ends at 4096, so no name or folder needs more.
inline constexpr std::uintmax_t kLongestLineBytes = 4096;

// The largest file read: a frameset of kMaxFrames frames, its two head lines
// and kMaxFrames + 1 records of two lines, each at its longest with CR LF.
inline constexpr std::uintmax_t kLargestFileBytes =
    (2 + 2 * (kMaxFrames + 1)) * (kLongestLineBytes + 2);

// A file's lines, without their line ends.
using Lines = std::vector<std::string>;

// Reads every line. A line ends at LF, with a CR before it dropped; a last
// line without a line end counts as a line. Only an ordinary file of at most
// kLargestFileBytes is read; a FIFO or device is refused without waiting.
Outcome<Lines> readLines(const std::filesystem::path& path);

// Reads the lines that end within the file's first `limit` bytes (all of
// them when the whole file fits): a larger file is cut after its last line
// end within the limit instead of being refused.
Outcome<Lines> readLeadingLines(const std::filesystem::path& path, std::uintmax_t limit);

// Reads the first line only, as `readLines` would give it: no line for an
// empty file. A first line longer than kLongestLineBytes is refused.
Outcome<Lines> readFirstLine(const std::filesystem::path& path);

// Writes the lines, each followed by CR LF, into a temporary file beside
// `path` and then renames it over `path`: the old file stays whole until the
// new one is complete. An existing `path` must be an ordinary file that takes
// writing. On failure the old file and the folder are as they were.
Done writeLines(const std::filesystem::path& path, const Lines& lines);

// Writes the bytes as `writeLines` writes its lines: the old file stays
// whole until the new one is complete.
Done writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The bytes `writeLines` writes.
std::string textFileBytes(const Lines& lines);

}  // namespace gly
