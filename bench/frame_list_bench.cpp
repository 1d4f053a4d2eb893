// The frame list's operations on a full list of 1000 frames (add and copy
// make it 1001), from the first frame so that every later entry is
// renumbered: through the core's handlers alone, and through the view
// (handler, refresh and repaint).

#include <optional>
#include <string>

#include "bench_view.h"
#include "bench_window.h"

namespace {

using gly::MainWindow;
using gly::bench::BenchView;
using gly::bench::BenchWindow;

constexpr int kFrames = 1000;
constexpr int kLast = kFrames - 1;

// The list as the user works on it, through the view or straight into the
// handlers the view would run.
class FullList {
  public:
    explicit FullList(bool throughView) : bench_("frame-list") {
        if (throughView)
            view_.emplace(core());
    }

    MainWindow& core() { return bench_.window; }

    // 1000 frames, the first one current, and the view showing them.
    void reset() {
        bench_.fillList(kFrames);
        if (view_) {
            press(0);
            release();
        }
    }

    void add() { button("cmdAddframe", &MainWindow::cmdAddframe_Click); }
    void copy() { button("cmdcopy", &MainWindow::cmdcopy_Click); }
    void remove() { button("Command1", &MainWindow::Command1_Click); }

    void press(int row) {
        if (view_) {
            view_->pressFrame(row);
            return;
        }
        core().userClicksFrame(row);
        core().lstframes_MouseDown(gly::kLeftButton);
    }
    void dragOver(int row) {
        if (view_) {
            view_->dragOverFrame(row);
            return;
        }
        core().userDragsOver(row);
    }
    void release() {
        if (view_) {
            view_->release();
            return;
        }
        core().lstframes_MouseUp(gly::kLeftButton);
    }

  private:
    void button(const char* name, void (MainWindow::*handler)()) {
        if (view_) {
            view_->clickButton(name);
            return;
        }
        (core().*handler)();
    }

    BenchWindow bench_;
    std::optional<BenchView> view_;
};

struct Operation {
    const char* name;
    void (*act)(FullList&);
    int framesAfter;
    int currentAfter;
};

const Operation kOperations[] = {
    {"add", [](FullList& list) { list.add(); }, kFrames + 1, 1},
    {"copy", [](FullList& list) { list.copy(); }, kFrames + 1, 1},
    {"delete", [](FullList& list) { list.remove(); }, kFrames - 1, 1},
    {"drag first to last",
     [](FullList& list) {
         list.press(0);
         list.dragOver(kLast);
         list.release();
     },
     kFrames, kLast},
    {"select",
     [](FullList& list) {
         list.press(kLast);
         list.release();
     },
     kFrames, kLast},
};

void timeOperation(benchmark::State& state, const Operation& operation, bool throughView) {
    FullList list(throughView);
    gly::bench::timeEach(
        state, [&list] { list.reset(); }, [&list, &operation] { operation.act(list); });
    if (list.core().frameCount() != operation.framesAfter ||
        list.core().state().frames.current() != operation.currentAfter) {
        state.SkipWithError("the operation did not give the list expected");
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Operation& operation : kOperations) {
        for (const bool throughView : {false, true}) {
            const std::string name =
                std::string("FrameList/") + (throughView ? "view/" : "core/") + operation.name;
            benchmark::RegisterBenchmark(name.c_str(), timeOperation, operation, throughView)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
        }
    }
    return gly::bench::runWithView(argc, argv);
}
