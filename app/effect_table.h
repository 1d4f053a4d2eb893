#pragma once
// The one table of the eight effects, in the effect selector's order: the
// name the selector shows, the generator Apply runs, and how many frames the
// effect needs room for.

#include <array>
#include <string_view>

#include "app/main_window.h"

namespace gly {

struct Effect {
    std::string_view name;
    void (MainWindow::*generate)();
    // One frame for every cell that is not yet a dash, instead of one per cell.
    bool oneFramePerCellLeft;
};

inline constexpr std::array<Effect, 8> kEffects = {{
    {"Right scroll on", &MainWindow::RightScrollOn, false},
    {"Right scroll off", &MainWindow::RightScrollOff, false},
    {"Left scroll on", &MainWindow::LeftScrollOn, false},
    {"Left scroll off", &MainWindow::LeftScrollOff, false},
    {"Left colour loop", &MainWindow::LeftColourLoop, false},
    {"Right colour loop", &MainWindow::RightColourLoop, false},
    {"Reintegrate", &MainWindow::Reintegrate, true},
    {"Disintegrate", &MainWindow::Disintegrate, true},
}};

// The selector index of the effect of this name; -1 when there is none.
constexpr int indexOfEffect(std::string_view name) {
    for (size_t i = 0; i < kEffects.size(); ++i) {
        if (kEffects[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace gly
