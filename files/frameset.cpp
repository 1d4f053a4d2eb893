/*
 * Turns a frameset into lines of text and back. The lines are the magic text, the frame count, an
 * entry line and a time line for each frame, and one closing pair with an empty entry line, so n
 * frames take 2n + 4 lines. SaveFrameset checks the entries, lays them out with framesetLines and
 * writes them. LoadFrameset checks the first line and hands the lines to FramesetReader, which
 * proves the count and the number of lines before it takes the pairs by index.
 */
#include "files/frameset.h"

#include <cmath>

#include "files/platform.h"
#include "files/text_file.h"
#include "name/number_text.h"

namespace gly {
namespace {

std::string numberLine(double value) {
    return signedNumberText(value) + " ";
}

std::string timeLine(const TimeSlot& slot) {
    // Tests whether a time is set, not its value: a time of 0 is written as a number, and only an
    // unset slot gives an empty line.
    return slot ? numberLine(*slot) : std::string();
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

std::string lineNumber(size_t index) {
    return std::to_string(index + 1);
}

// The number a count or time line holds, read by the leading-number rule;
// nothing when the line holds more than the number and blanks around it.
std::optional<double> numberIn(const std::string& line) {
    // Only the space counts as a blank, as in isBlank, so a tab or a stray CR makes the line no
    // number.
    if (line.find_first_of("\t\n\v\f\r") != std::string::npos || !isPlainNumber(line)) {
        return std::nullopt;
    }
    return leadingNumber(line);
}

// What keeps the first line from being the magic text, as the user is told.
std::string notFramesetFault(const std::vector<std::string>& lines) {
    if (lines.empty())
        return "is empty";
    // The particular faults come before the general one, because a byte-order mark hardly shows in
    // an editor and the line would look right to the user.
    if (lines[0].starts_with("\xEF\xBB\xBF"))
        return "begins with a byte-order mark";
    if (lines[0].find('\r') != std::string::npos)
        return "has lines that end in CR alone";
    return "does not begin with the line \"" + kFramesetMagic + "\"";
}

const std::string kUnkeptEnd = ", which a frameset file cannot keep";

// Why an entry text cannot be kept in a frameset file; nullopt when it can.
// Saving and loading both refuse such an entry, so that every frameset the
// program holds can be saved.
std::optional<std::string> unkeptEntryFault(const std::string& entry) {
    // A line break would split the entry over two lines and push each later entry and time out of
    // its place.
    if (entry.find('\n') != std::string::npos)
        return "holds a line break";
    if (entry.size() > kLongestLineBytes)
        return "is longer than " + std::to_string(kLongestLineBytes) + " bytes";
    return std::nullopt;
}

// Reads the file's lines after the magic line, refusing at the first fault.
class FramesetReader {
  public:
    FramesetReader(const std::filesystem::path& path, std::vector<std::string> lines)
        : path_(path), lines_(std::move(lines)) {}

    Outcome<Frameset> read() {
        Frameset frameset;
        const auto count = frameCount();
        if (!count)
            return refused(countFault());
        // Two frames need 8 lines: the magic text, the count and three pairs. With this checked,
        // the loop can index without further tests; lines beyond these are ignored.
        const size_t needed = 2 * static_cast<size_t>(*count) + 4;
        if (lines_.size() < needed)
            return refused(missingLinesFault(needed));
        for (int i = 0; i <= *count; ++i) {
            const size_t entryLine = 2 + 2 * static_cast<size_t>(i);
            const auto time = timeAt(entryLine + 1);
            if (!time)
                return refused(timeFault(entryLine + 1));
            // The last round is the closing pair: its time is read, but its entry line is neither
            // checked nor kept.
            if (i < *count) {
                if (const auto fault = unkeptEntryFault(lines_[entryLine]))
                    return refused(entryFault(entryLine, i, *fault));
                frameset.entries.push_back(lines_[entryLine]);
            }
            // At the full count of kMaxFrames the closing time is still checked but not kept, so a
            // frameset gives at most kMaxFrames times.
            if (i < kMaxFrames)
                frameset.times.push_back(*time);
        }
        return frameset;
    }

  private:
    std::optional<int> frameCount() const {
        const auto count = lines_.size() < 2 ? std::nullopt : numberIn(lines_[1]);
        // Tested while still a double, because converting a value out of int's range is undefined.
        // A count such as 2.5 differs from its floor and is refused.
        if (!count || *count != std::floor(*count) || *count < 0 || *count > kMaxFrames) {
            return std::nullopt;
        }
        return static_cast<int>(*count);
    }

    // The slot a time line gives; nothing when the line is no time line.
    std::optional<TimeSlot> timeAt(size_t index) const {
        const std::string& line = lines_[index];
        if (isBlank(line))
            return TimeSlot{};
        const auto time = numberIn(line);
        if (!time)
            return std::nullopt;
        return TimeSlot{*time};
    }

    std::string countFault() const {
        if (lines_.size() < 2)
            return "it ends before line 2, the frame count";
        return "line 2 does not hold a frame count from 0 to " + std::to_string(kMaxFrames);
    }
    std::string missingLinesFault(size_t needed) const {
        return "its frame count calls for " + std::to_string(needed) +
               " lines, but it ends at line " + std::to_string(lines_.size());
    }
    static std::string entryFault(size_t index, int frame, const std::string& fault) {
        return "line " + lineNumber(index) + ", frame " + std::to_string(frame + 1) + ", " + fault +
               kUnkeptEnd;
    }
    std::string timeFault(size_t index) const {
        return "line " + lineNumber(index) + " holds \"" + lines_[index] +
               "\" where a time belongs";
    }

    Failure refused(const std::string& fault) const {
        return {"The file " + path_.string() + " cannot be loaded: " + fault + "."};
    }

    // Only a reference, so the path must outlive the reader; the lines are the reader's own.
    const std::filesystem::path& path_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> framesetLines(const std::vector<std::string>& entries,
                                       std::span<const TimeSlot> times) {
    std::vector<std::string> lines{kFramesetMagic, numberLine(static_cast<double>(entries.size()))};
    // Runs one past the last entry to write the closing pair, which carries the time after the
    // last frame if there is one. Missing times give empty lines, and times further on are
    // dropped.
    for (size_t i = 0; i <= entries.size(); ++i) {
        lines.push_back(i < entries.size() ? entries[i] : std::string());
        lines.push_back(i < times.size() ? timeLine(times[i]) : std::string());
    }
    return lines;
}

Done SaveFrameset(const std::filesystem::path& path, const std::vector<std::string>& entries,
                  std::span<const TimeSlot> times) {
    // The entries are all checked before the file is touched, so a refused save leaves an existing
    // file as it was.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (const auto fault = unkeptEntryFault(entries[i])) {
            return Failure{"Frame " + std::to_string(i + 1) + " " + *fault + kUnkeptEnd +
                           ". Nothing was saved."};
        }
    }
    return writeLines(path, framesetLines(entries, times));
}

std::optional<std::string> framesetPathFault(const std::filesystem::path& path) {
    if (textOf(path).find_first_of("\r\n") == std::string::npos)
        return std::nullopt;
    return "Glyphane takes no line break in a frameset's file name or folder.";
}

Outcome<Frameset> LoadFrameset(const std::filesystem::path& path) {
    Outcome<Lines> file = readLines(path);
    if (!file)
        return Failure{file.reason()};
    // An empty file has no first line to compare and must be caught first; notFramesetFault then
    // names that as the reason.
    if (file->empty() || file->front() != kFramesetMagic) {
        return Failure{kNotFramesetMessage + "\nThe file " + path.string() + " " +
                       notFramesetFault(*file) + "."};
    }
    return FramesetReader(path, *std::move(file)).read();
}

}  // namespace gly
