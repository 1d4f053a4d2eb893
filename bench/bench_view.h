#pragma once
// The window view over a bench core, shown on the offscreen platform. Each
// action goes in as the user's does (a button's click, a menu entry, the
// frame list's mouse reports) and so runs the core handler, the view's
// refresh, then the repaint the refresh asked for.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "app/main_window.h"
#include "app/ui/main_window_view.h"
#include "frames/ui/frame_list_widget.h"

namespace gly::bench {

class BenchView {
  public:
    explicit BenchView(MainWindow& core) : view_(core) {
        view_.show();
        settle();
    }

    void clickButton(const char* name) {
        view_.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        settle();
    }
    void chooseMenuEntry(const char* name) {
        view_.findChild<QAction*>(QString::fromLatin1(name))->trigger();
        settle();
    }
    // The list's reports of a left click on frame `row`. The rows of a full
    // list are mostly scrolled out of sight, so the reports stand for the
    // mouse events that the list turns into them.
    void pressFrame(int row) {
        emit list()->pressed(row, kLeftButton, Qt::NoModifier);
        settle();
    }
    void dragOverFrame(int row) {
        emit list()->draggedOver(row);
        settle();
    }
    void release() {
        emit list()->released(kLeftButton);
        settle();
    }

  private:
    // Runs the events waiting: the repaint after a refresh.
    static void settle() { QCoreApplication::processEvents(); }
    FrameListWidget* list() { return view_.findChild<FrameListWidget*>("lstframes"); }

    MainWindowView view_;
};

// A benchmark program's main with an application object for the view, on
// the offscreen platform unless another one is asked for.
inline int runWithView(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace gly::bench
