#include "files/game_console.h"

namespace gly {
namespace {

constexpr size_t kMostWords = 256;
// "set" builds its value in 256 bytes and stops before a word that would
// bring its count (each word counted one byte short) to 254.
constexpr size_t kSetValueLimit = 254;

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// The console reads bytes as signed chars, so bytes above 127 count as
// blanks too.
bool isBlank(char c) {
    return static_cast<signed char>(c) <= ' ';
}

bool startsWith(std::string_view text, size_t at, std::string_view part) {
    return text.substr(at, part.size()) == part;
}

// The length of the next command of `text`, before its separator.
size_t commandLength(std::string_view text, ConsoleComments comments) {
    int quotes = 0;
    bool slashComment = false;
    bool starComment = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            ++quotes;
        const bool outsideQuotes = quotes % 2 == 0;
        if (outsideQuotes && comments == ConsoleComments::HideSeparators) {
            if (!starComment && startsWith(text, i, "//")) {
                slashComment = true;
            } else if (!slashComment && startsWith(text, i, "/*")) {
                starComment = true;
            } else if (starComment && startsWith(text, i, "*/")) {
                return i + 1;  // the command ends with the "*", the "/" goes
            }
        }
        if (outsideQuotes && !slashComment && !starComment && text[i] == ';')
            return i;
        if (!starComment && isLineBreak(text[i]))
            return i;
    }
    return text.size();
}

// Skips blanks and comments before a word; false when the command ends.
bool skipToWord(std::string_view command, size_t& at) {
    while (true) {
        while (at < command.size() && isBlank(command[at])) ++at;
        if (at >= command.size() || startsWith(command, at, "//"))
            return false;
        if (!startsWith(command, at, "/*"))
            return true;
        const size_t close = command.find("*/", at + 2);
        if (close == std::string_view::npos)
            return false;
        at = close + 2;
    }
}

}  // namespace

std::vector<std::string> consoleCommands(std::string_view text, ConsoleComments comments) {
    std::vector<std::string> commands;
    while (!text.empty()) {
        size_t length = commandLength(text, comments);
        if (length > kLongestConsoleCommand)
            length = kLongestConsoleCommand;
        commands.emplace_back(text.substr(0, length));
        // The byte after the command (its separator, or the byte the line
        // limit loses) goes with it.
        text.remove_prefix(length == text.size() ? length : length + 1);
    }
    return commands;
}

std::vector<std::string> consoleWords(std::string_view command) {
    std::vector<std::string> words;
    size_t at = 0;
    while (words.size() < kMostWords && skipToWord(command, at)) {
        if (command[at] == '"') {
            const size_t close = command.find('"', at + 1);
            const size_t end = close == std::string_view::npos ? command.size() : close;
            words.emplace_back(command.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        const size_t start = at;
        while (at < command.size() && !isBlank(command[at]) && command[at] != '"' &&
               !startsWith(command, at, "//") && !startsWith(command, at, "/*")) {
            ++at;
        }
        words.emplace_back(command.substr(start, at - start));
    }
    return words;
}

std::string setCommandValue(const std::vector<std::string>& words, SetCommandRules rules) {
    size_t end = words.size();
    if (rules.dropsUnsafe && end >= 4 && words.back() == "unsafe")
        --end;
    std::string value;
    size_t counted = 0;
    for (size_t i = 2; i < end; ++i) {
        const size_t length = words[i].empty() ? 0 : words[i].size() - 1;
        if (rules.cutsLongValues && counted + length >= kSetValueLimit)
            break;
        value += words[i];
        if (i + 1 != end)
            value += ' ';
        counted += length;
    }
    return value;
}

}  // namespace gly
