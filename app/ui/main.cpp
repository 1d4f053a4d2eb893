// Starts Glyphane: the core with its platform ports, start-up, then the window.

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/main_window.h"
#include "app/ui/main_window_view.h"
#include "app/ui/qt_dialogs.h"
#include "app/ui/layout.h"
#include "app/ui/text_edge.h"
#include "app/ui/window_style.h"
#include "effects/random_source.h"
#include "files/gif_writer.h"
#include "files/ui/row_painter.h"
#include "files/ui/search_progress.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new gly::WindowStyle(QApplication::style()->name()));
    // The menus and the status bar in the controls' own face: one face fewer
    // to load at start-up.
    QApplication::setFont(gly::plainFont());
    QApplication::setApplicationName(QString::fromStdString(gly::kAppTitle));
    // Ties the window to its desktop entry (Wayland's app id; on X11 the
    // window class is the application name, which the entry names too).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glyphane.Glyphane"));

    gly::QtDialogs dialogs;
    gly::QtProcess process;
    gly::FixedSequenceRandom random;
    gly::QtSearchRunner search;
    gly::QtRowPainter painter;
    gly::GifWriter encoder;
    gly::Ports ports{dialogs, random, process, std::filesystem::current_path(), search};
    ports.painter = &painter;
    ports.encoder = &encoder;
    ports.settingsFolder =
        gly::toFileSystemText(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // A frameset given on the command line, as a file manager's "Open" gives it.
    const QStringList arguments = QApplication::arguments();
    ports.openingFrameset = arguments.size() > 1;
    gly::MainWindow core(ports);
    if (!core.Form_Load())
        return 0;
    if (ports.openingFrameset)
        core.openGivenFrameset(gly::toFileSystemText(arguments[1]));
    gly::MainWindowView view(core);
    dialogs.setParentWindow(&view);
    view.show();
    // For start-up measurements: the process ends as soon as the event loop
    // runs, the window shown, before any tearing down.
    if (qEnvironmentVariableIntValue("GLYPHANE_QUIT_AFTER_SHOW") == 1)
        QTimer::singleShot(0, &app, [] { std::_Exit(EXIT_SUCCESS); });
    return QApplication::exec();
}
