// The Game View's costs: one frame of the current name drawn at 3x, as the
// preview asks for it at every step of Play, and Export Animation of 1001
// frames in the game's look (drawing, indexing to 256 colours and writing
// the GIF).

#include <string>

#include "bench_window.h"
#include "files/gif_writer.h"

namespace {

using gly::bench::BenchWindow;
using gly::bench::timeEach;

constexpr int kExportFrames = 1001;

// Each run draws a name the cache has not seen: the frame changes as Play
// changes it.
void BM_GameViewFrame3x(benchmark::State& state) {
    BenchWindow bench("game-view");
    bench.window.userChoosesGameZoom(2);
    bench.window.cmdAddframe_Click();
    int run = 0;
    timeEach(
        state,
        [&] {
            bench.window.userEditsName("^1Glyph^3ane^5" + std::to_string(run++) +
                                       "^2Scoreboard^4row");
        },
        [&] { benchmark::DoNotOptimize(bench.window.gameViewPicture().pixels.data()); });
}
BENCHMARK(BM_GameViewFrame3x)->Unit(benchmark::kMillisecond);

void BM_GameLookGif1001(benchmark::State& state) {
    BenchWindow bench("game-gif");
    bench.window.userChoosesGameZoom(2);
    std::vector<std::string> names;
    std::vector<gly::TimeSlot> times(kExportFrames, 50.0);
    for (int i = 0; i < kExportFrames; ++i)
        names.push_back("^" + std::to_string(1 + i % 7) + "Glyph^3ane" + std::to_string(i));
    const gly::AnimationPlan plan = gly::planAnimation(times, kExportFrames);
    std::vector<gly::GameTextLine> lines;
    for (const std::string& name : names)
        lines.push_back(gly::layOutGameText(name, gly::GamePlace::Scoreboard,
                                            gly::GameNameRules::Codes::AnyByte));
    gly::GifWriter writer;
    timeEach(
        state, [] {},
        [&] {
            const auto animation = gly::paintGameAnimation(plan, lines, gly::standInGlyphs(), 3);
            benchmark::DoNotOptimize(writer.encode(animation, gly::AnimationFormat::Gif));
        });
}
BENCHMARK(BM_GameLookGif1001)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
