/*
 * Compares the model's restart count with the last one seen and, when it differs, calls dropTick
 * on the runner before the QTimer is started again or stopped.
 */
#include "app/ui/timer_driver.h"

namespace gly {

TimerDriver::TimerDriver(const Timer& model, HandlerRunner& runner,
                         std::function<void()> tickHandler, QObject* parent)
    : QObject(parent), model_(model), runner_(runner), tickHandler_(std::move(tickHandler)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { runner_.tick(this, tickHandler_); });
}

void TimerDriver::sync() {
    // seenRestarts_ starts out empty, so the first call goes on even at count 0.
    if (seenRestarts_ == model_.restarts)
        return;
    seenRestarts_ = model_.restarts;
    runner_.dropTick(this);
    if (model_.enabled && model_.interval > 0) {
        timer_.start(model_.interval);
    } else {
        timer_.stop();
    }
}

}  // namespace gly
