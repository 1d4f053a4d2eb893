// Apply of each effect on a list of 985 frames (room for exactly one more
// block of sixteen), through the core's handlers and change handling.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "effects/random_source.h"
#include "frames/frame_entry.h"

namespace {

class SilentDialogs : public gly::Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
};

class StayingProcess : public gly::Process {
  public:
    void exitNow() override {}
};

// A working folder whose gly.cfg names an existing game folder, so that
// start-up finds the game without searching.
std::filesystem::path benchFolder() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("glyphane-effects-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "game");
    std::ofstream(folder / "gly.cfg", std::ios::binary) << (folder / "game").string() << "/\r\n";
    return folder;
}

constexpr int kFrames = 985;

class BenchWindow {
  public:
    BenchWindow()
        : folder_(benchFolder()), window(gly::Ports{dialogs_, random_, process_, folder_}) {
        window.Form_Load();
    }
    ~BenchWindow() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // 985 coloured sixteen-character names, the first one current, the editor
    // without the focus.
    void prepareList(int effect) {
        window.mnuclearlist_Click();
        for (int i = 0; i < kFrames; ++i) {
            window.entries.push_back(gly::MakeFrameEntry(i + 1, "^1ABCDEFGH^4IJKLMNOP"));
            window.selected.push_back(false);
            window.frameTimes[i] = 50.0;
        }
        window.editorFocused = 0;
        window.makeFrameCurrent(0);
        window.userChoosesEffect(effect);
    }

  private:
    std::filesystem::path folder_;
    SilentDialogs dialogs_;
    gly::FixedSequenceRandom random_;
    StayingProcess process_;

  public:
    gly::MainWindow window;
};

void BM_ApplyOn985Frames(benchmark::State& state) {
    const int effect = static_cast<int>(state.range(0));
    BenchWindow bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.prepareList(effect);
        state.ResumeTiming();
        bench.window.fxapply_Click();
        benchmark::DoNotOptimize(bench.window.entries.data());
    }
    if (bench.window.frameCount() != kFrames + 16)
        state.SkipWithError("the block was not made");
    state.SetLabel(gly::kEffectNames[effect]);
}

BENCHMARK(BM_ApplyOn985Frames)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
