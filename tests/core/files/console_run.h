#pragma once
// Runs a script through the game console's rules and compares the commands
// it runs with the ones the frames call for.

#include <sstream>
#include <string>
#include <vector>

#include "files/game_console.h"
#include "files/platform.h"
#include "name/number_text.h"

namespace gly::testing {

// The commands a script of these names, waits and bind key must run.
inline std::vector<std::vector<std::string>> expectedCommands(const std::vector<std::string>& names,
                                                              const std::vector<double>& waits,
                                                              const std::string& bindKey) {
    std::vector<std::vector<std::string>> commands;
    for (size_t i = 0; i < names.size(); ++i) {
        commands.push_back({"set", "name", names[i]});
        commands.push_back({"wait", signedNumberText(waits[i]).substr(1)});
    }
    const std::string exec =
        kFileNameCase == FileNameCase::Counts ? "exec name.cfg" : "exec Name.cfg";
    commands.push_back({"bind", bindKey, exec});
    return commands;
}

// The commands the console runs from `script`, as words, with the words of
// a "set" after the variable joined as "set" joins them (uncut), and empty
// commands (blank and comment lines) left out.
inline std::vector<std::vector<std::string>> commandsRun(const std::string& script,
                                                         ConsoleComments comments) {
    std::vector<std::vector<std::string>> run;
    for (const std::string& command : consoleCommands(script, comments)) {
        std::vector<std::string> words = consoleWords(command);
        if (words.empty())
            continue;
        if (words[0] == "set" && words.size() > 3) {
            std::string value = words[2];
            for (size_t i = 3; i < words.size(); ++i) value += " " + words[i];
            words.resize(3);
            words[2] = value;
        }
        run.push_back(words);
    }
    return run;
}

// Empty when both kinds of console run exactly the expected commands; else
// what they ran instead.
inline std::string consoleRunProblem(const std::string& script,
                                     const std::vector<std::vector<std::string>>& expected) {
    std::ostringstream problem;
    for (ConsoleComments comments : {ConsoleComments::Ignored, ConsoleComments::HideSeparators}) {
        const auto run = commandsRun(script, comments);
        if (run == expected)
            continue;
        problem << "the console ran " << run.size() << " commands, not " << expected.size() << ":";
        for (const auto& words : run) {
            problem << "\n ";
            for (const auto& word : words) problem << " [" << word.substr(0, 40) << "]";
        }
    }
    return problem.str();
}

}  // namespace gly::testing
