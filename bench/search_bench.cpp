// The game search over a synthetic drive of 200,000 files in about 20,000
// folders, with its listings cached (a warm walk). bench/compare_search.sh
// times the same walk against other finders, warm and cold.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

#include "files/game_search.h"
#include "synthetic_tree.h"

namespace {

namespace fs = std::filesystem;

// The tree, built once for the whole run and removed at its end.
class BenchTree {
  public:
    BenchTree()
        : root_(fs::temp_directory_path() /
                ("glyphane-search-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        gly::bench::makeSyntheticTree(root_);
    }
    ~BenchTree() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

const fs::path& treeRoot() {
    static BenchTree tree;
    return tree.root();
}

void BM_SearchWarm(benchmark::State& state) {
    const fs::path& root = treeRoot();
    gly::SearchFolder(root, gly::kGameFileName);  // caches the listings
    for (auto _ : state) benchmark::DoNotOptimize(gly::SearchFolder(root, gly::kGameFileName));
}
BENCHMARK(BM_SearchWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same walk while a progress window polls it five times a second.
void BM_SearchWarmWatched(benchmark::State& state) {
    const fs::path& root = treeRoot();
    gly::SearchFolder(root, gly::kGameFileName);
    for (auto _ : state) {
        gly::SearchProgress progress;
        std::jthread watcher([&progress](std::stop_token stop) {
            std::mutex mutex;
            std::condition_variable_any tick;
            std::unique_lock lock(mutex);
            while (!stop.stop_requested()) {
                benchmark::DoNotOptimize(progress.foldersSearched());
                benchmark::DoNotOptimize(progress.currentFolder());
                tick.wait_for(lock, stop, std::chrono::milliseconds(200), [] { return false; });
            }
        });
        benchmark::DoNotOptimize(gly::SearchFolder(root, gly::kGameFileName, &progress));
    }
}
BENCHMARK(BM_SearchWarmWatched)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
