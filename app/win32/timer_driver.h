#pragma once
// Drives one of the core's timers with a Windows timer of the window:
// follows its enabled flag, its interval and each restart of its wait, and
// hands every tick to the handler runner.

#include <windows.h>

#include <functional>
#include <optional>

#include "app/handler_runner.h"
#include "app/main_window.h"

namespace gly::win32 {

class TimerDriver {
  public:
    // The window's timer `id` drives the core's timer `model`.
    TimerDriver(const Timer& model, HandlerRunner& runner, std::function<void()> tickHandler,
                HWND window, UINT_PTR id);
    TimerDriver(const TimerDriver&) = delete;
    TimerDriver& operator=(const TimerDriver&) = delete;

    // Starts, restarts or stops the Windows timer when the core's timer
    // restarted its wait since the last call. An interval of 0 gives no ticks.
    void sync();
    // The window's timer `id` ticked: the core's tick when it is this one's.
    void ticked(UINT_PTR id);

  private:
    const Timer& model_;
    HandlerRunner& runner_;
    std::function<void()> tickHandler_;
    HWND window_;
    UINT_PTR id_;
    std::optional<unsigned> seenRestarts_;
};

}  // namespace gly::win32
