// The window as the user arranges it: made larger, reopening a recent
// frameset from the File menu, and choosing the game folder.

#include <QAction>
#include <QFileDialog>
#include <QMenu>

#include "started_view.h"

using gly::testing::StartedView;

// Drives a started window through resizing, the file panel, the recent framesets and the choice of
// game folder, mostly by the keys and clicks a user would make. Each test starts its own window in
// fresh temporary folders, so no recent entry or folder choice carries over to the next. Sizes are
// compared with those measured at the start, and waiting checks are used where the layout, the
// focus or a popup may settle only after events have run. Message boxes and dialogs are answered
// by the started window's helper while the test is inside the call that opened them.
class WindowOptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void roomGoesToTheFrameListAndTheScoreboardKeepsItsSize();
    void theFilePanelKeepsTheRoomShowsOnlyWhenOpenAndTakesTheFocus();
    void recentFramesetsReopenAndGreyWhatWent();
    void theGameFolderChosenTakesTheNextExport();
};

namespace {

QAction* action(const StartedView& started, const QString& name) {
    return started.view->findChild<QAction*>(name);
}

// Saves by way of the file panel: the shortcut opens it and Return in the name box confirms. The
// name is given without its ending, so "one" ends up as one.gly.
void saveAs(const StartedView& started, const QString& name) {
    QTest::keyClick(started.view.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    started.typeInto("txtfilename", name);
    QTest::keyClick(started.find("txtfilename"), Qt::Key_Return);
}

}  // namespace

void WindowOptionsTest::roomGoesToTheFrameListAndTheScoreboardKeepsItsSize() {
    StartedView started;
    const QSize own = started.view->size();
    const QRect list = started.list()->geometry();
    const QRect scoreboard = started.find("Picture1")->geometry();
    const QRect preview = started.find("Frame1")->geometry();
    const QRect add = started.find("cmdAddframe")->geometry();
    const QRect red = started.find("picolor_0")->geometry();

    // With 200 by 150 pixels more, the list takes all of it, the Add button moves 200 right, and
    // the preview and colour boxes move 150 down at their old size.
    started.view->resize(own + QSize(200, 150));
    QTRY_COMPARE(started.list()->geometry(), list.adjusted(0, 0, 200, 150));
    QCOMPARE(started.find("cmdAddframe")->geometry(), add.translated(200, 0));
    QCOMPARE(started.find("Frame1")->geometry(), preview.translated(0, 150));
    QCOMPARE(started.find("picolor_0")->geometry(), red.translated(0, 150));
    QCOMPARE(started.find("Picture1")->geometry(), scoreboard);

    // The opening size is also the smallest: asking for 100 pixels less each way brings the window
    // back to it, and the list to its first geometry.
    started.view->resize(own - QSize(100, 100));
    QTRY_COMPARE(started.view->size(), own);
    QCOMPARE(started.list()->geometry(), list);
}

void WindowOptionsTest::theFilePanelKeepsTheRoomShowsOnlyWhenOpenAndTakesTheFocus() {
    StartedView started;
    const QSize own = started.view->size();
    QWidget* panel = started.find("filePanel");
    // The window is widened before the panel opens, so the checks below can tell whether these 300
    // pixels survive both opening and closing it.
    started.view->resize(own + QSize(300, 0));
    QTRY_COMPARE(started.view->size(), own + QSize(300, 0));
    QVERIFY(!panel->isVisible());

    QTest::keyClick(started.view.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), started.find("txtfilename"));
    QCOMPARE(started.core.state().focus, gly::Control::txtfilename);
    // The wide width is held in twips, so it is divided down to pixels before the extra 300 are
    // added.
    QCOMPARE(started.view->width(), gly::kWideWidth / gly::kTwipsPerPixel + 300);
    // QRect::right() is left plus width minus one, so a panel that touches the window's edge ends
    // at width minus one.
    QCOMPARE(panel->geometry().right(), started.view->width() - 1);
    QTest::keyClick(started.find("txtfilename"), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(started.view->width(), own.width() + 300);
}

void WindowOptionsTest::recentFramesetsReopenAndGreyWhatWent() {
    StartedView started;
    QMenu* recent = started.view->findChild<QMenu*>("mnurecent");
    QVERIFY(!recent->isEnabled());
    started.addFrames({"one"}, {"9"});
    saveAs(started, "one");
    // This frame joins the one already there, so one.gly holds one frame and two.gly holds two.
    started.addFrames({"two"}, {"9"});
    saveAs(started, "two");
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->actions().size(), 2);
    const QString two = QDir(started.folder.path()).absoluteFilePath("two.gly");
    // The latest save comes first, and the ampersand makes its number the access key pressed
    // further down.
    QCOMPARE(recent->actions().at(0)->text(), "&1 " + two);

    // With one.gly renamed, its entry, now the second, must be grey once the menu is shown, while
    // two.gly stays enabled.
    QFile::rename(started.folder.filePath("one.gly"), started.folder.filePath("gone.gly"));
    recent->popup(QPoint(0, 0));
    QTRY_VERIFY(recent->isVisible());
    QVERIFY(recent->actions().at(0)->isEnabled());
    QVERIFY(!recent->actions().at(1)->isEnabled());
    recent->close();

    // A third, unsaved frame makes the reopening ask about changes. Discarding them brings the
    // count from 3 back to the 2 saved in two.gly.
    started.click("cmdAddframe");
    QCOMPARE(started.list()->count(), 3);
    started.boxes.choice = QMessageBox::Discard;
    // File, Recent Framesets, the first entry: by the menus' access keys.
    QTest::keyClick(started.view.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
    QTRY_COMPARE(QApplication::activePopupWidget(), recent);
    QTest::keyClick(recent, Qt::Key_1);
    QCOMPARE(started.list()->count(), 2);
    QCOMPARE(started.view->windowTitle(), QString::fromStdString(gly::kTitlePrefix + "two.gly"));
    // Comparing the whole list of texts also proves that no other message box came up during the
    // test.
    QCOMPARE(started.boxes.texts, QStringList{"Save changes to two.gly?"});
}

void WindowOptionsTest::theGameFolderChosenTakesTheNextExport() {
    StartedView started;
    QTemporaryDir rtcw;
    QDir(rtcw.path()).mkpath("Main");
    QFile pak(rtcw.filePath("Main/sp_pak2.pk3"));
    QVERIFY(pak.open(QIODevice::WriteOnly));
    pak.close();
    QString startFolder;
    // This must be set before the menu opens the dialog, because the helper rejects a dialog it
    // has no answer for. The cast to a reference throws if the dialog is of another kind.
    started.boxes.answerDialog = [&](QDialog& dialog) {
        auto& box = dynamic_cast<QFileDialog&>(dialog);
        startFolder = box.directory().absolutePath();
        box.setDirectory(rtcw.path());
        box.selectFile(rtcw.path());
        dialog.accept();
    };
    QTest::keyClick(started.view.get(), Qt::Key_O, Qt::AltModifier);  // Options
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);  // Game Folder...
    // The dialog opens at the folder in use. The check can follow at once only because the key
    // press returns after the dialog has been answered.
    QCOMPARE(startFolder, QDir(started.folder.filePath("game")).absolutePath());
    started.click("cmdAddframe");
    action(started, "mnufileexport")->trigger();

    const QString script = QDir(rtcw.path()).absoluteFilePath("Main/name.cfg");
    // On a failure the texts of all message boxes so far are printed, which shows what the export
    // reported instead.
    QVERIFY2(QFile::exists(script), qPrintable(started.boxes.texts.join('|')));
    QVERIFY2(started.boxes.texts.last().endsWith("Full path = " + script),
             qPrintable(started.boxes.texts.last()));
}

QTEST_MAIN(WindowOptionsTest)
#include "window_options_test.moc"
