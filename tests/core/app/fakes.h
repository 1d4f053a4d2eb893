#pragma once
// Fakes of the platform ports with scripted answers, and a started window.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "file_helpers.h"

namespace gly::testing {

struct Message {
    std::string text;
    std::string title;
    bool operator==(const Message&) const = default;
};

inline void PrintTo(const Message& message, std::ostream* out) {
    *out << '"' << message.text << "\" (title \"" << message.title << "\")";
}

// Records every box shown and gives the next scripted answer to input boxes
// (cancel when none is left).
class FakeDialogs : public Dialogs {
  public:
    std::vector<Message> messages;
    std::vector<std::string> prompts;
    std::vector<std::string> inputTitles;
    std::vector<std::string> inputDefaults;
    std::deque<std::optional<std::string>> answers;
    std::function<void()> onMessage;                 // runs while a message box is open
    std::vector<std::string> questions;              // save and replace questions asked
    std::deque<SaveChoice> saveChoices;              // Discard once they run out
    std::deque<bool> replaceAnswers;                 // Replace once they run out
    std::deque<std::filesystem::path> filesChosen;   // answers to file boxes
    std::vector<std::filesystem::path> fileFolders;  // where each file box started
    std::deque<ChosenFile> filesToSave;              // answers to save-file boxes
    std::vector<std::string> saveFilters;            // what the last save-file box offered

    void message(const std::string& text, const std::string& title) override {
        messages.push_back({text, title});
        if (onMessage)
            onMessage();
    }
    SaveChoice askToSave(const std::string& question) override {
        questions.push_back(question);
        return nextOf(saveChoices, SaveChoice::Discard);
    }
    bool confirmReplace(const std::string& question) override {
        questions.push_back(question);
        return nextOf(replaceAnswers, true);
    }
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override {
        prompts.push_back(prompt);
        inputTitles.push_back(title);
        inputDefaults.push_back(defaultText);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::filesystem::path> fileToOpen(const std::string&,
                                                    const std::filesystem::path& folder,
                                                    const std::string&) override {
        fileFolders.push_back(folder);
        return nextOf(filesChosen);
    }
    std::optional<ChosenFile> fileToSave(const std::string&, const std::filesystem::path&,
                                         const std::string&,
                                         const std::vector<std::string>& filters) override {
        saveFilters = filters;
        return nextOf(filesToSave);
    }

  private:
    template <class T>
    static T nextOf(std::deque<T>& queue, T fallback) {
        if (queue.empty())
            return fallback;
        T next = queue.front();
        queue.pop_front();
        return next;
    }
    // The next answer, or none (a cancelled box) once they run out.
    template <class T>
    static std::optional<T> nextOf(std::deque<T>& queue) {
        if (queue.empty())
            return std::nullopt;
        return nextOf(queue, queue.front());
    }
};

// Hands out scripted draws; 0 once they run out.
class FakeRandom : public RandomSource {
  public:
    std::deque<double> draws;
    int drawn = 0;
    double next() override {
        ++drawn;
        if (draws.empty())
            return 0;
        double r = draws.front();
        draws.pop_front();
        return r;
    }
    // Queues draws that pick the given cell numbers k (1 to 16).
    void queueCells(std::initializer_list<int> ks) {
        for (int k : ks) draws.push_back((k - 1) / 16.0 + 1e-9);
    }
};

class FakeProcess : public Process {
  public:
    int exits = 0;
    void exitNow() override { ++exits; }
};

// Arranges states that a user reaches only through many steps or a
// hand-edited file, for the tests that start from them.
struct WindowArrangement {
    static void setPreviewColour(MainWindow& window, int paletteIndex) {
        window.colpreview = paletteIndex;
    }
    static void setGameFolder(MainWindow& window, const std::string& folder) {
        window.gameDir = folder;
    }
};

// A main window started in a working folder whose gly.cfg names a game folder.
class StartedWindow {
  public:
    StartedWindow();
    TempFolder folder;
    TempFolder settingsFolder;  // the user's settings folder
    FakeDialogs dialogs;
    FakeRandom random;
    FakeProcess process;
    std::vector<std::string> driveRoots{kRootFolder};  // what the file panel's drive list offers
    MainWindow window;

    // Builds a list of frames with these names and times (none current).
    void makeFrames(const std::vector<std::string>& names, const std::vector<double>& times = {});
    std::vector<std::string> names() const;
    std::vector<double> times() const;
    // The name field after typing these characters into the focused editor.
    void type(const std::string& text);
};

}  // namespace gly::testing
