#include "files/script_import.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "files/text_file.h"

namespace gly {
namespace {

constexpr size_t kCommandsListed = 20;
constexpr size_t kShownLength = 60;

std::string lowerCase(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return word;
}

// The steps a wait's word asks for. The game reads the whole number in front
// (12.5 waits 12, abc waits 0); the fraction is kept here so that a time
// exported with one reads back as it was. A number too large for a double
// is the largest one of its sign, a time the export refuses, never 0.
double waitSteps(const std::string& word) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first != last && *first == '+')
        ++first;
    double steps = 0;
    const auto [end, error] = std::from_chars(first, last, steps, std::chars_format::fixed);
    if (error != std::errc::result_out_of_range)
        return error == std::errc() ? steps : 0;
    // Out of range: too large, or too small to tell from 0.
    const std::string_view number(first, static_cast<size_t>(end - first));
    const bool tooLarge =
        number.substr(0, number.find('.')).find_first_of("123456789") != std::string_view::npos;
    const double largest = std::numeric_limits<double>::max();
    return tooLarge ? (number.starts_with('-') ? -largest : largest) : 0;
}

// What one console command does to the frames.
enum class CommandKind { Nothing, Name, Wait, Other };

struct Command {
    CommandKind kind = CommandKind::Nothing;
    std::string name;  // for a name
    double steps = 0;  // for a wait
};

// "bind KEY "exec FILE"": the replay key an exported script ends with.
bool bindsAScript(const std::vector<std::string>& words) {
    if (words.size() != 3 || lowerCase(words[0]) != "bind")
        return false;
    const std::vector<std::string> bound = consoleWords(words[2]);
    return !bound.empty() && lowerCase(bound[0]) == "exec";
}

Command commandOf(std::string_view text, SetCommandRules set) {
    const std::vector<std::string> words = consoleWords(text);
    if (words.empty())
        return {};
    const std::string verb = lowerCase(words[0]);
    const bool namesTheName = words.size() >= 2 && lowerCase(words[1]) == "name";
    if ((verb == "set" || verb == "seta") && namesTheName && words.size() >= 3)
        return {CommandKind::Name, setCommandValue(words, set), 0};
    // A variable typed as a command takes its first word as the new value.
    if (verb == "name" && words.size() >= 2)
        return {CommandKind::Name, words[1], 0};
    if (verb == "wait")
        return {CommandKind::Wait, {}, words.size() >= 2 ? waitSteps(words[1]) : 1};
    return {bindsAScript(words) ? CommandKind::Nothing : CommandKind::Other, {}, 0};
}

// The command as the message shows it on one line, at most kShownLength bytes.
std::string shown(const std::string& command) {
    std::string text = command;
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text.size() <= kShownLength ? text : text.substr(0, kShownLength) + "...";
}

std::string_view withoutBlanksAround(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string leftOutMessage(const std::string& fileName, const std::vector<ScriptCommand>& leftOut) {
    std::string message =
        "These commands of " + fileName + " set no name and wait for none, so they were left out:";
    const size_t listed = std::min(leftOut.size(), kCommandsListed);
    for (size_t i = 0; i < listed; ++i)
        message += "\nline " + std::to_string(leftOut[i].line) + ": " + shown(leftOut[i].text);
    if (leftOut.size() > listed)
        message += "\nand " + std::to_string(leftOut.size() - listed) + " more commands";
    return message;
}

std::string nullByteMessage(const std::string& fileName, int line) {
    return fileName + " holds a null byte on line " + std::to_string(line) +
           ". The game runs a script only up to its first null byte, so the rest of the file "
           "was not read.";
}

}  // namespace

ImportedScript readNameScript(std::string_view text, const GameProfile& game) {
    ImportedScript script;
    if (const size_t nullByte = text.find('\0'); nullByte != std::string_view::npos) {
        script.nullByteLine =
            1 + static_cast<int>(std::count(text.begin(), text.begin() + nullByte, '\n'));
        text = text.substr(0, nullByte);
    }
    size_t offset = 0;
    int line = 1;
    for (const std::string& commandText : consoleCommands(text, game.comments)) {
        const Command command = commandOf(commandText, game.set);
        const bool leftOut = command.kind == CommandKind::Other ||
                             (command.kind == CommandKind::Wait && script.times.empty());
        if (leftOut) {
            script.leftOut.push_back({line, std::string(withoutBlanksAround(commandText))});
        } else if (command.kind == CommandKind::Name) {
            script.names.push_back(command.name);
            script.times.push_back(0);
        } else if (command.kind == CommandKind::Wait) {
            script.times.back() += command.steps;
        }
        // Each command is followed by the one byte that ended it.
        const size_t next = std::min(text.size(), offset + commandText.size() + 1);
        line += static_cast<int>(std::count(text.begin() + offset, text.begin() + next, '\n'));
        offset = next;
    }
    return script;
}

Outcome<ImportedScript> importNameScript(const std::filesystem::path& file,
                                         const GameProfile& game) {
    const Outcome<Lines> read = readLines(file);
    if (!read)
        return Failure{read.reason()};
    std::string text;
    for (const std::string& line : *read) text += line + "\n";
    return readNameScript(text, game);
}

std::string importNotes(const std::string& fileName, const ImportedScript& script) {
    std::string notes;
    if (!script.leftOut.empty())
        notes = leftOutMessage(fileName, script.leftOut);
    if (script.nullByteLine > 0)
        notes += (notes.empty() ? "" : "\n\n") + nullByteMessage(fileName, script.nullByteLine);
    return notes;
}

}  // namespace gly
