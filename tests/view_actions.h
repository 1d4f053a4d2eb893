#pragma once
// The one list of user actions that both view tests (Qt and Win32) do through
// their real window: each must save and export the same bytes.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gly::testing {

// One line of the list: a verb and its words ("type" keeps the rest of the
// line as one text).
struct ViewAction {
    std::string verb;
    std::vector<std::string> words;

    int number(size_t i = 0) const { return std::stoi(words.at(i)); }
    const std::string& text() const { return words.at(0); }
};

inline std::vector<ViewAction> readViewActions(const std::string& path) {
    std::vector<ViewAction> actions;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream words(line);
        ViewAction action;
        words >> action.verb;
        if (action.verb == "type" || action.verb == "filename") {
            std::string rest;
            std::getline(words >> std::ws, rest);
            action.words.push_back(rest);
        } else {
            for (std::string word; words >> word;) action.words.push_back(word);
        }
        actions.push_back(action);
    }
    return actions;
}

}  // namespace gly::testing
