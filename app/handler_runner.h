#pragma once
// Runs the core's handlers one at a time, as a window's single thread does;
// every view drives the core through it.
// After the outermost handler returns, the view is refreshed from the core;
// a timer tick that comes due while a handler runs (for instance while its
// message box is open) waits until then.

#include <functional>
#include <utility>
#include <vector>

namespace gly {

class HandlerRunner {
  public:
    using Action = std::function<void()>;

    explicit HandlerRunner(Action refresh) : refresh_(std::move(refresh)) {}

    // Runs a handler, then refreshes the view.
    void run(const Action& handler);
    // Refreshes the view. Events the refresh raises (focus moves) see the
    // runner busy and are not forwarded.
    void refresh();
    // Runs a timer tick now, or after the running handler. A source's ticks
    // that wait together run once.
    void tick(const void* source, Action tickHandler);
    // Forgets a waiting tick of this source: its timer started its wait anew.
    void dropTick(const void* source);

    bool busy() const { return depth_ > 0; }

  private:
    class Depth;
    void runWaitingTicks();

    Action refresh_;
    int depth_ = 0;
    std::vector<std::pair<const void*, Action>> waiting_;
};

}  // namespace gly
