#pragma once
// A started core for the benchmarks: its own working folder whose gly.cfg
// names an existing game folder (start-up finds the game without searching),
// message boxes that close at once, and full lists of coloured names.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "effects/random_source.h"
#include "frames/frame_entry.h"

namespace gly::bench {

class SilentDialogs : public Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
};

class StayingProcess : public Process {
  public:
    void exitNow() override {}
};

// A fresh working folder for `tag`, with its game folder and gly.cfg.
inline std::filesystem::path makeWorkingFolder(const std::string& tag) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("glyphane-" + tag + "-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "game");
    std::ofstream(folder / "gly.cfg", std::ios::binary) << (folder / "game").string() << "/\r\n";
    return folder;
}

// A sixteen-character name in two colours, as the frames of an effect hold.
inline const std::string kColouredName = "^1ABCDEFGH^4IJKLMNOP";

class BenchWindow {
  public:
    explicit BenchWindow(const std::string& tag)
        : folder_(makeWorkingFolder(tag)), window(Ports{dialogs_, random_, process_, folder_}) {
        window.Form_Load();
    }
    ~BenchWindow() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // `count` coloured names of time 50, the first one current, the editor
    // without the focus.
    void fillList(int count) {
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i) entries.push_back(MakeFrameEntry(i + 1, kColouredName));
        gly::FrameTimes times;
        times.fill(50.0);
        window.takeFrames(std::move(entries), times);
        window.Picture1_LostFocus();
        window.makeFrameCurrent(0);
    }

  private:
    std::filesystem::path folder_;
    SilentDialogs dialogs_;
    FixedSequenceRandom random_;
    StayingProcess process_;

  public:
    MainWindow window;
};

// This thread's CPU time in milliseconds.
inline double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Times `act` once per iteration, after an untimed `prepare`. The slowest
// run goes into the counters worst_cpu_ms and worst_wall_ms: the figures a
// frame budget is about (the wall time also counts the waits of a loaded
// machine).
template <class Prepare, class Act>
void timeEach(benchmark::State& state, Prepare prepare, Act act) {
    using Clock = std::chrono::steady_clock;
    double worstCpu = 0;
    double worstWall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const double cpuStart = threadCpuMilliseconds();
        const Clock::time_point wallStart = Clock::now();
        act();
        const std::chrono::duration<double, std::milli> wall = Clock::now() - wallStart;
        worstWall = std::max(worstWall, wall.count());
        worstCpu = std::max(worstCpu, threadCpuMilliseconds() - cpuStart);
    }
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["worst_wall_ms"] = worstWall;
}

}  // namespace gly::bench
