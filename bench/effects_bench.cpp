// Apply of each effect on a list of 985 frames (room for exactly one more
// block of sixteen), from the first frame: through the core's handlers and
// change handling alone, and through the view (handler, refresh, repaint).

#include <optional>

#include "effects/effect_table.h"
#include "bench_view.h"
#include "bench_window.h"

namespace {

using gly::bench::BenchView;
using gly::bench::BenchWindow;

constexpr int kFrames = 985;

void applyEffect(benchmark::State& state, bool throughView) {
    const int effect = static_cast<int>(state.range(0));
    BenchWindow bench("effects");
    gly::MainWindow& core = bench.window;
    std::optional<BenchView> view;
    if (throughView)
        view.emplace(core);
    const auto prepare = [&] {
        bench.fillList(kFrames);
        core.userChoosesEffect(effect);
        if (view) {  // shows the list and the effect chosen
            view->pressFrame(0);
            view->release();
        }
    };
    const auto apply = [&] {
        if (view) {
            view->clickButton("fxapply");
        } else {
            core.fxapply_Click();
        }
    };
    gly::bench::timeEach(state, prepare, apply);
    if (core.frameCount() != kFrames + 16)
        state.SkipWithError("the block was not made");
    state.SetLabel(std::string(gly::kEffects[effect].name));
}

void BM_ApplyOn985Frames(benchmark::State& state) {
    applyEffect(state, false);
}
void BM_ApplyOn985FramesThroughView(benchmark::State& state) {
    applyEffect(state, true);
}

BENCHMARK(BM_ApplyOn985Frames)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_ApplyOn985FramesThroughView)
    ->DenseRange(0, 7)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2);

}  // namespace

int main(int argc, char** argv) {
    return gly::bench::runWithView(argc, argv);
}
