// Frameset save and load of 1000 frames and the script export of 1001
// frames, as the user runs them (the File menu, then the file panel's button
// for save and load), through the core's handlers alone and through the view.
// Each reads or writes a real file in a fresh working folder.

#include <filesystem>
#include <optional>
#include <string>

#include "bench_view.h"
#include "bench_window.h"
#include "files/script_export.h"

namespace {

using gly::MainWindow;
using gly::bench::BenchView;
using gly::bench::BenchWindow;

constexpr int kFrames = 1000;
const std::string kFileName = "bench.gly";

// A menu entry or a button of the window, and the handler it runs.
struct Command {
    const char* name;
    void (MainWindow::*handler)();
    bool isMenuEntry;
};

const Command kClearList{"mnuclearlist", &MainWindow::mnuclearlist_Click, true};
const Command kLoadMenu{"mnufileload", &MainWindow::mnufileload_Click, true};
const Command kSaveMenu{"mnufilesave", &MainWindow::mnufilesave_Click, true};
const Command kExportMenu{"mnufileexport", &MainWindow::mnufileexport_Click, true};
const Command kOpenButton{"cmdopen", &MainWindow::cmdopen_Click, false};

class FileBench {
  public:
    FileBench(bool throughView, int frames) : bench_("files") {
        if (throughView)
            view_.emplace(core());
        bench_.fillList(frames);
        if (view_) {  // shows the list
            view_->pressFrame(0);
            view_->release();
        }
    }

    MainWindow& core() { return bench_.window; }
    const std::filesystem::path& folder() const { return bench_.folder(); }

    void run(const Command& command) {
        if (!view_) {
            (core().*command.handler)();
        } else if (command.isMenuEntry) {
            view_->chooseMenuEntry(command.name);
        } else {
            view_->clickButton(command.name);
        }
    }

    // The file panel opened by `menu`, with the frameset's name typed.
    void openPanel(const Command& menu) {
        run(menu);
        core().userEditsFileName(kFileName);
    }

  private:
    BenchWindow bench_;
    std::optional<BenchView> view_;
};

void BM_SaveFrameset1000(benchmark::State& state) {
    FileBench files(state.range(0) != 0, kFrames);
    gly::bench::timeEach(
        state, [&] { files.openPanel(kSaveMenu); }, [&] { files.run(kOpenButton); });
    if (!files.core().state().caption.ends_with(kFileName) ||
        !std::filesystem::exists(files.folder() / kFileName)) {
        state.SkipWithError("the frameset was not saved");
    }
}

void BM_LoadFrameset1000(benchmark::State& state) {
    FileBench files(state.range(0) != 0, kFrames);
    files.openPanel(kSaveMenu);
    files.run(kOpenButton);
    gly::bench::timeEach(
        state,
        [&] {
            files.run(kClearList);
            files.openPanel(kLoadMenu);
        },
        [&] { files.run(kOpenButton); });
    if (files.core().frameCount() != kFrames)
        state.SkipWithError("the frameset was not loaded");
}

void BM_Export1001(benchmark::State& state) {
    FileBench files(state.range(0) != 0, gly::kMaxFrames);
    const std::filesystem::path script = files.core().state().gameDir + gly::kScriptFileName;
    gly::bench::timeEach(
        state, [&] { std::filesystem::remove(script); }, [&] { files.run(kExportMenu); });
    if (!std::filesystem::exists(script))
        state.SkipWithError("the script was not written");
}

// Argument 0: the core alone; 1: through the view.
BENCHMARK(BM_SaveFrameset1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_LoadFrameset1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_Export1001)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.2);

}  // namespace

int main(int argc, char** argv) {
    return gly::bench::runWithView(argc, argv);
}
