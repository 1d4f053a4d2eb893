#pragma once
// A started window for the tests of the file handlers, and what a refused
// or failed file operation must leave as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "fakes.h"
#include "test_data.h"

namespace gly::testing {

// The messages of a run that showed one box without a title of its own.
inline std::vector<Message> oneMessage(const std::string& text) {
    return {{text, ""}};
}

// What a refused or failed file operation must leave as it was.
struct FilesState {
    std::vector<std::string> entries;
    FrameTimes times;
    std::string caption;
    int listIndex;
    std::vector<bool> selected;
    std::string name;
    int windowWidth;
    std::string mode, txtpath, txtfilename, dirFolder;
    bool operator==(const FilesState&) const = default;

    static FilesState of(const MainWindow& w) {
        const FilePanel& p = w.state().filePanel;
        return {w.state().frames.entries(),
                w.state().frames.times(),
                w.state().caption,
                w.state().frames.current(),
                w.state().frames.selection(),
                w.state().txtNamestring,
                w.state().windowWidth,
                p.cmdopenCaption,
                p.txtpath,
                p.txtfilename,
                p.dirFolder};
    }
};

inline void PrintTo(const FilesState& s, std::ostream* os) {
    *os << "{caption \"" << s.caption << "\", " << s.entries.size() << " entries, current "
        << s.listIndex << ", width " << s.windowWidth << ", mode " << s.mode << ", path \""
        << s.txtpath << "\", file \"" << s.txtfilename << "\"}";
}

// A started window whose file panel sees the drives in `driveRoots`.
class FilesTest : public ::testing::Test {
  protected:
    const std::filesystem::path& folder() const { return app.folder.path(); }

    void saveAs(const std::string& name) {
        window.mnufilesave_Click();
        window.userEditsFileName(name);
        window.cmdopen_Click();
    }
    void loadAs(const std::string& name) {
        window.mnufileload_Click();
        window.userEditsFileName(name);
        window.cmdopen_Click();
    }

    StartedWindow app;
    MainWindow& window = app.window;
    std::vector<std::string>& driveRoots = app.driveRoots;
};

}  // namespace gly::testing
