#pragma once
// What the fuzz targets share: a failed check that the fuzzer reports as a
// crash, and a snapshot of the window state a refused file must not change.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"

namespace gly::fuzzing {

// Stops the run with the broken property; libFuzzer keeps the input.
inline void require(bool holds, std::string_view property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    std::abort();
}

inline std::string textOf(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Everything a user sees of the frame list, the editor and the file panel.
struct WindowState {
    std::vector<std::string> entries;
    FrameTimes times;
    std::vector<bool> selected;
    int listIndex;
    std::string caption, name, time;
    Cells cells;
    int windowWidth;
    std::string panelMode, panelPath, panelFileName, panelFolder;
    bool operator==(const WindowState&) const = default;

    static WindowState of(const MainWindow& w) {
        const FilePanel& p = w.state().filePanel;
        return {w.state().frames.entries(),
                w.state().frames.times(),
                w.state().frames.selection(),
                w.state().frames.current(),
                w.state().caption,
                w.state().txtNamestring,
                w.state().txttime,
                w.cells(),
                w.state().windowWidth,
                p.cmdopenCaption,
                p.txtpath,
                p.txtfilename,
                p.dirFolder};
    }
};

}  // namespace gly::fuzzing
