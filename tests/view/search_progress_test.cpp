// The progress window of the game search: stays away from a quick search,
// shows the walk's progress, and Cancel ends the search with nothing found.
// It and the drive prompt before it come before the main window, and show
// the program's icon all the same.

#include "files/ui/search_progress.h"

#include <QInputDialog>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "app/ui/qt_dialogs.h"

namespace fs = std::filesystem;
using gly::QtSearchRunner;
using gly::SearchProgress;

namespace {

QDialog* progressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "searchProgress" && widget->isVisible())
            return qobject_cast<QDialog*>(widget);
    }
    return nullptr;
}

// Stands for the walk: reports three folders, then runs until the test
// releases it (finding `result`) or the user cancels (finding nothing).
struct HeldSearch {
    std::atomic<bool> released{false};
    std::atomic<bool> sawCancel{false};

    QtSearchRunner::Search search(fs::path result) {
        return [this, result](const fs::path&, const std::string&,
                              SearchProgress* progress) -> std::optional<fs::path> {
            for (const std::string folder : {"/games/", "/games/rtcw/", "/games/rtcw/Main/"})
                progress->folderStarted(folder);
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!released && std::chrono::steady_clock::now() < limit) {
                if (progress->cancelled()) {
                    sawCancel = true;
                    return std::nullopt;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return result;
        };
    }
};

// Runs `act` on the progress window once it is shown.
void whenShown(QObject* context, std::function<void(QDialog&)> act) {
    auto* check = new QTimer(context);
    QObject::connect(check, &QTimer::timeout, [check, act] {
        if (QDialog* window = progressWindow()) {
            check->deleteLater();
            check->stop();
            act(*window);
        }
    });
    check->start(20);
}

}  // namespace

class SearchProgressTest : public QObject {
    Q_OBJECT
  private slots:
    void findsWithTheRealSearch();
    void showsProgressAndClosesWhenTheSearchEnds();
    void cancelFindsNothing();
    void theDrivePromptShowsTheProgramIcon();
};

void SearchProgressTest::findsWithTheRealSearch() {
    QTemporaryDir temp;
    const fs::path root = temp.path().toStdString();
    fs::create_directories(root / "Main");
    std::ofstream(root / "Main/SP_PAK2.PK3") << "pk3";
    QtSearchRunner runner;
    QCOMPARE(runner.run(root, "sp_pak2.pk3"), root / "Main/SP_PAK2.PK3");
    QVERIFY(!progressWindow());
}

void SearchProgressTest::showsProgressAndClosesWhenTheSearchEnds() {
    HeldSearch held;
    QtSearchRunner runner(held.search("/games/x.pk3"));
    QString folders, folder;
    QIcon icon;
    whenShown(this, [&](QDialog& window) {
        folders = window.findChild<QLabel*>("foldersSearched")->text();
        folder = window.findChild<QLabel*>("currentFolder")->text();
        icon = window.windowIcon();
        held.released = true;
    });
    QCOMPARE(runner.run("/games", "x.pk3"), fs::path("/games/x.pk3"));
    QVERIFY(!icon.isNull());
    QCOMPARE(folders, QString("Folders searched: 3"));
    QCOMPARE(folder, QString("/games/"));  // the first folder: asked for once
    QVERIFY(!progressWindow());
    QVERIFY(!held.sawCancel);
}

void SearchProgressTest::cancelFindsNothing() {
    HeldSearch held;
    QtSearchRunner runner(held.search("/games/x.pk3"));
    whenShown(this, [](QDialog& window) {
        QTest::mouseClick(window.findChild<QPushButton*>("cancel"), Qt::LeftButton);
    });
    QCOMPARE(runner.run("/games", "x.pk3"), std::nullopt);
    QVERIFY(held.sawCancel);
    QVERIFY(!progressWindow());
}

void SearchProgressTest::theDrivePromptShowsTheProgramIcon() {
    QIcon icon;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            icon = prompt->windowIcon();
            prompt->reject();
        }
    });
    poll.start(20);
    gly::QtDialogs dialogs;  // no main window yet
    QCOMPARE(dialogs.input("Drive?", "Find the game", "C"), std::nullopt);
    QVERIFY(!icon.isNull());
}

QTEST_MAIN(SearchProgressTest)
#include "search_progress_test.moc"
