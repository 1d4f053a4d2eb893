#include "files/script_import.h"

#include <algorithm>
#include <charconv>

#include "files/text_file.h"

namespace gly {
namespace {

constexpr size_t kLinesListed = 20;
constexpr size_t kLineTextShown = 60;

std::string lowerCase(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return word;
}

// The steps a wait's word asks for. The game reads the whole number in front
// (12.5 waits 12, abc waits 0); the fraction is kept here so that a time
// exported with one reads back as it was.
double waitSteps(const std::string& word) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first != last && *first == '+')
        ++first;
    double steps = 0;
    const auto [end, error] = std::from_chars(first, last, steps, std::chars_format::fixed);
    return error == std::errc() ? steps : 0;
}

// What one console command does to the frames.
enum class CommandKind { Nothing, Name, Wait, Unread };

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
    return {bindsAScript(words) ? CommandKind::Nothing : CommandKind::Unread, {}, 0};
}

// The text's lines, for naming the lines left out.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string shortened(const std::string& text) {
    return text.size() <= kLineTextShown ? text : text.substr(0, kLineTextShown) + "...";
}

}  // namespace

ImportedScript readNameScript(std::string_view text, const GameProfile& game) {
    ImportedScript script;
    const std::vector<std::string_view> lines = linesOf(text);
    size_t offset = 0;
    int line = 1;
    auto leaveOut = [&] {
        if (script.unread.empty() || script.unread.back().number != line)
            script.unread.push_back({line, std::string(lines[line - 1])});
    };
    for (const std::string& commandText : consoleCommands(text, game.comments)) {
        const Command command = commandOf(commandText, game.set);
        switch (command.kind) {
            case CommandKind::Name:
                script.names.push_back(command.name);
                script.times.push_back(0);
                break;
            case CommandKind::Wait:
                if (script.times.empty())
                    leaveOut();
                else
                    script.times.back() += command.steps;
                break;
            case CommandKind::Unread:
                leaveOut();
                break;
            case CommandKind::Nothing:
                break;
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

std::string unreadLinesMessage(const std::string& fileName, const std::vector<ScriptLine>& unread) {
    if (unread.empty())
        return {};
    std::string message =
        "These lines of " + fileName + " set no name and wait for none, so they were left out:";
    const size_t listed = std::min(unread.size(), kLinesListed);
    for (size_t i = 0; i < listed; ++i) {
        message += "\nline " + std::to_string(unread[i].number) + ": " + shortened(unread[i].text);
    }
    if (unread.size() > listed)
        message += "\nand " + std::to_string(unread.size() - listed) + " more lines";
    return message;
}

}  // namespace gly
