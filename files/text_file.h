#pragma once
// The program's text files: 8-bit bytes, one value per line, every line
// ended by CR LF. Failures come back as a message naming the file and the
// system's reason.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gly {

struct ReadResult {
    std::vector<std::string> lines;    // without their line ends
    std::optional<std::string> error;  // set when the file could not be read
};

// Reads every line. A line ends at LF, with a CR before it dropped; a last
// line without a line end counts as a line.
ReadResult readLines(const std::filesystem::path& path);

// Writes the lines, each followed by CR LF, into a temporary file beside
// `path` and then renames it over `path`: the old file stays whole until the
// new one is complete. Returns the error message on failure, after which the
// old file and the folder are as they were.
std::optional<std::string> writeLines(const std::filesystem::path& path,
                                      const std::vector<std::string>& lines);

// The bytes `writeLines` writes.
std::string textFileBytes(const std::vector<std::string>& lines);

}  // namespace gly
