#pragma once
// What every area of the window view works with: the core it shows, the
// runner its handlers go through, and the focus tracker.

#include "app/main_window.h"
#include "app/ui/focus_tracker.h"
#include "app/handler_runner.h"

namespace gly {

struct ViewContext {
    MainWindow& core;
    HandlerRunner& runner;
    FocusTracker& focus;
};

}  // namespace gly
