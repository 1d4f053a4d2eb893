/*
 * Mirrors a core timer onto a window timer, comparing restart counts to see when the window timer
 * must be set anew.
 */
#include "app/win32/timer_driver.h"

#include <utility>

namespace gly::win32 {

TimerDriver::TimerDriver(const Timer& model, HandlerRunner& runner,
                         std::function<void()> tickHandler, HWND window, UINT_PTR id)
    : model_(model),
      runner_(runner),
      tickHandler_(std::move(tickHandler)),
      window_(window),
      id_(id) {}

void TimerDriver::sync() {
    // Empty before the first call, so that call goes through even at a count of 0.
    if (seenRestarts_ == model_.restarts)
        return;
    seenRestarts_ = model_.restarts;
    runner_.dropTick(this);
    KillTimer(window_, id_);
    if (model_.enabled && model_.interval > 0)
        SetTimer(window_, id_, static_cast<UINT>(model_.interval), nullptr);
}

void TimerDriver::ticked(UINT_PTR id) {
    if (id == id_)
        runner_.tick(this, tickHandler_);
}

}  // namespace gly::win32
