// Starts Glyphane: the core with its platform ports, start-up, then the window.

#include <QApplication>
#include <filesystem>

#include "app/main_window.h"
#include "app/ui/main_window_view.h"
#include "app/ui/qt_dialogs.h"
#include "effects/random_source.h"
#include "files/ui/search_progress.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(gly::kAppTitle));

    // The ports are declared before the core that works through them, so they are destroyed after
    // it.
    gly::QtDialogs dialogs;
    gly::QtProcess process;
    gly::FixedSequenceRandom random;
    gly::QtSearchRunner search;
    gly::MainWindow core({dialogs, random, process, std::filesystem::current_path(), search});
    // False means the settings ended the program, so no window is built.
    if (!core.Form_Load())
        return 0;

    gly::MainWindowView view(core);
    // The dialogs exist before the window, since start-up may already show messages; from here on
    // they have it as parent.
    dialogs.setParentWindow(&view);
    view.show();
    return QApplication::exec();
}
