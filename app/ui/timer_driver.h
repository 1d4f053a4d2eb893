#pragma once
// Drives one of the core's timers with a QTimer: follows its enabled flag,
// its interval and each restart of its wait, and hands every tick to the
// handler runner.

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/main_window.h"
#include "app/handler_runner.h"

namespace gly {

class TimerDriver : public QObject {
  public:
    TimerDriver(const Timer& model, HandlerRunner& runner, std::function<void()> tickHandler,
                QObject* parent);

    // Starts, restarts or stops the QTimer when the core's timer restarted
    // its wait since the last call. An interval of 0 gives no ticks.
    void sync();

    bool isActive() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }

  private:
    const Timer& model_;
    HandlerRunner& runner_;
    std::function<void()> tickHandler_;
    QTimer timer_;
    std::optional<unsigned> seenRestarts_;
};

}  // namespace gly
