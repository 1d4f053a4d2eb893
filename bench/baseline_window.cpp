// A Qt Widgets window that does nothing: it is shown, and the process ends
// as soon as its event loop runs, before any tearing down, as the program
// does when started with GLYPHANE_QUIT_AFTER_SHOW=1. With --with-label the window is one text
// label instead: what showing any text costs (the font database).

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withLabel = QApplication::arguments().contains(QStringLiteral("--with-label"));
    const std::unique_ptr<QWidget> window =
        withLabel ? std::make_unique<QLabel>(QStringLiteral("Frame List"))
                  : std::make_unique<QWidget>();
    window->show();
    QTimer::singleShot(0, &app, [] { std::_Exit(EXIT_SUCCESS); });
    return QApplication::exec();
}
