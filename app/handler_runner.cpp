/*
 * Counts how deeply handlers are nested, so that only the outermost one refreshes the view and
 * then lets the waiting ticks run. The refresh happens while the depth is still 1, which keeps
 * busy() true for events it raises. Waiting ticks start at depth 0 and go through run, so each
 * gets its own refresh.
 */
#include "app/handler_runner.h"

#include <algorithm>

namespace gly {

class HandlerRunner::Depth {
  public:
    explicit Depth(int& depth) : depth_(depth) { ++depth_; }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

  private:
    int& depth_;
};

void HandlerRunner::run(const Action& handler) {
    {
        const Depth depth(depth_);
        handler();
        if (depth_ == 1)
            refresh_();
    }
    if (depth_ == 0)
        runWaitingTicks();
}

void HandlerRunner::refresh() {
    const Depth depth(depth_);
    refresh_();
}

void HandlerRunner::tick(const void* source, Action tickHandler) {
    if (!busy()) {
        run(tickHandler);
        return;
    }
    // The newer tick replaces the waiting one and goes to the back: with A and B waiting, another
    // A leaves B, A.
    dropTick(source);
    waiting_.emplace_back(source, std::move(tickHandler));
}

void HandlerRunner::dropTick(const void* source) {
    std::erase_if(waiting_, [source](const auto& waiting) { return waiting.first == source; });
}

void HandlerRunner::runWaitingTicks() {
    while (!waiting_.empty()) {
        const Action next = std::move(waiting_.front().second);
        // Removed before it runs, because run empties the queue itself on returning to depth 0 and
        // would otherwise meet this tick again.
        waiting_.erase(waiting_.begin());
        run(next);
    }
}

}  // namespace gly
