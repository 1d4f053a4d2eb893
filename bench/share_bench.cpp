// The animated picture of 1001 frames (painted with Qt, written with the
// program's own GIF writer) and the import of a 1001-frame script, through the core's handlers,
// each into or from a real file. The picture's size in bytes is a counter.

#include <algorithm>
#include <filesystem>
#include <memory>

#include "bench_view.h"
#include "bench_window.h"
#include "files/gif_writer.h"
#include "files/script_export.h"
#include "files/ui/row_painter.h"

namespace {

using gly::MainWindow;

constexpr int kFrames = 1001;

// The sixteen letters turned by `step` places, in one of seven colours, so
// that every picture differs from the one before.
std::string turnedName(int step) {
    std::string letters = "ABCDEFGHIJKLMNOP";
    std::rotate(letters.begin(), letters.begin() + step % 16, letters.end());
    return "^" + std::string(1, static_cast<char>('1' + step % 7)) + letters.substr(0, 8) + "^7" +
           letters.substr(8);
}

// A started window that paints and writes pictures, holding 1001 frames of
// time `time`.
class PictureWindow {
  public:
    explicit PictureWindow(double time) : bench_("share") {
        gly::Ports ports = bench_.window.ports();
        ports.painter = &painter_;
        ports.encoder = &encoder_;
        window = std::make_unique<MainWindow>(ports);
        window->Form_Load();
        std::vector<std::string> entries;
        for (int i = 0; i < kFrames; ++i)
            entries.push_back(gly::MakeFrameEntry(i + 1, turnedName(i)));
        gly::FrameTimes times;
        times.fill(time);
        window->takeFrames(std::move(entries), times);
    }
    const std::filesystem::path& folder() const { return bench_.folder(); }

  private:
    gly::bench::BenchWindow bench_;
    gly::QtRowPainter painter_;
    gly::GifWriter encoder_;

  public:
    std::unique_ptr<MainWindow> window;
};

// The argument: the frames' time in wait steps (50: a picture each; 3: short
// frames merged in pairs and threes).
void BM_ExportAnimation1001(benchmark::State& state) {
    PictureWindow pictures(static_cast<double>(state.range(0)));
    const auto file = pictures.folder() / "name.gif";
    gly::bench::timeEach(
        state, [&] { std::filesystem::remove(file); },
        [&] { pictures.window->exportAnimation(file, gly::AnimationFormat::Gif); });
    if (!std::filesystem::exists(file)) {
        state.SkipWithError("the picture was not written");
        return;
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

void BM_ImportScript1001(benchmark::State& state) {
    PictureWindow pictures(50);
    pictures.window->mnufileexport_Click();
    const auto script = pictures.folder() / "game" / gly::kScriptFileName;
    gly::bench::timeEach(
        state, [&] { pictures.window->mnuclearlist_Click(); },
        [&] { pictures.window->importScript(script); });
    if (pictures.window->frameCount() != kFrames)
        state.SkipWithError("the script was not imported");
}

BENCHMARK(BM_ExportAnimation1001)->Arg(50)->Arg(3)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_ImportScript1001)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    return gly::bench::runWithView(argc, argv);
}
