// Names the user types or picks in the window's file boxes: a full path in
// the file panel's name box, a frameset whose name holds a line break, and
// an animated picture's extension written in capitals.

#include <QAction>
#include <QFileDialog>
#include <QMenu>

#include "started_view.h"

using gly::testing::StartedView;

// Each test works through the widgets and menu entries a user would use, then checks what can be
// seen afterwards: files on disk, the window's title, the rows of the frame list and the texts of
// the message boxes.
class FileNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void aFullPathTypedIsSavedAndLoadedWhereItPoints();
    void aFramesetNameWithALineBreakIsRefusedInBothModes();
    void anAnimationNamedInCapitalsKeepsItsExtension();
};

namespace {

void pressEnterIn(const StartedView& started, const QString& name) {
    QTest::keyClick(started.find(name), Qt::Key_Return);
}

// Only the bare file name follows the prefix, so a file given by its full path is still expected
// in the title as "far.gly", without its folder.
QString titleFor(const QString& fileName) {
    return QString::fromStdString(gly::kTitlePrefix) + fileName;
}

}  // namespace

void FileNamesTest::aFullPathTypedIsSavedAndLoadedWhereItPoints() {
    StartedView started;
    // A second folder, apart from the one the test window works with, so a name box that kept only
    // the last part of the path would save in the wrong place and fail the check.
    QTemporaryDir elsewhere;
    started.addFrames({"far"}, {"9"});
    QTest::keyClick(started.view.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The name is typed without an extension; the file checked below is "far.gly", so saving has
    // to add it.
    started.typeInto("txtfilename", elsewhere.filePath("far"));
    pressEnterIn(started, "txtfilename");
    QVERIFY2(QFile::exists(elsewhere.filePath("far.gly")),
             qPrintable(started.boxes.texts.join('|')));
    QCOMPARE(started.view->windowTitle(), titleFor("far.gly"));

    // The extra frame makes the list differ from the saved file. That brings up the question about
    // saving, and the single row after loading shows that the file replaced the list and that the
    // extra frame was not written to it.
    started.click("cmdAddframe");
    QTest::keyClick(started.view.get(), Qt::Key_O, Qt::ControlModifier);
    started.typeInto("txtfilename", elsewhere.filePath("far.gly"));
    pressEnterIn(started, "txtfilename");
    QCOMPARE(started.rows(), QStringList{" 1  :- far"});
    QCOMPARE(started.view->windowTitle(), titleFor("far.gly"));
    // The whole list of texts is compared, so neither the save nor the load may show a box of its
    // own.
    QCOMPARE(started.boxes.texts, QStringList{"Save changes to far.gly?"});
}

void FileNamesTest::aFramesetNameWithALineBreakIsRefusedInBothModes() {
    StartedView started;
    // The file has to exist for the panel to list it, which needs a file system that allows a line
    // break in names.
    QVERIFY(QFile::copy(GLYPHANE_TEST_DATA "/frameset_two_frames.gly",
                        started.folder.filePath("x\ny.gly")));
    started.addFrames({"keep"}, {"9"});
    const QString refused =
        "Glyphane takes no line break in a frameset's file name or folder. Nothing was %1.";
    const std::pair<QString, QString> modes[] = {{"mnufilesaveas", "saved"},
                                                 {"mnufileload", "loaded"}};
    for (const auto& [entry, nothing] : modes) {
        // Emptied for each mode, so that the message found below cannot be one left from the round
        // before.
        started.boxes.texts.clear();
        started.view->findChild<QAction*>(entry)->trigger();
        auto* files = started.find<QListWidget>("File1");  // made as the panel first opens
        QCOMPARE(files->count(), 1);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(0)).center());
        QCOMPARE(started.find<QLineEdit>("txtfilename")->text(), QString("x\ny.gly"));
        started.click("cmdopen");
        QCOMPARE(started.boxes.texts.last(), refused.arg(nothing));
        // A refusal leaves the frames as they were and the panel open for another name. Cancelling
        // then ends this mode before the next menu entry is triggered.
        QCOMPARE(started.rows(), QStringList{" 1  :- keep"});
        QVERIFY(started.find("filePanel")->isVisible());
        started.click("cmdcancel");
    }
    // A refused name must not get into the recent files either; with nothing saved or loaded, that
    // menu stays disabled.
    QVERIFY(!started.view->findChild<QMenu*>("mnurecent")->isEnabled());
}

void FileNamesTest::anAnimationNamedInCapitalsKeepsItsExtension() {
    StartedView started;
    started.addFrames({"^1Hi"}, {"50"});
    // Set before the export is triggered, because the dialog is answered while the trigger call is
    // still running.
    started.boxes.answerDialog = [&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(started.folder.filePath("UP.GIF"));
        dialog.accept();
    };
    started.view->findChild<QAction*>("mnuexportanimation")->trigger();
    QVERIFY2(QFile::exists(started.folder.filePath("UP.GIF")),
             qPrintable(started.boxes.texts.join('|')));
    // Guards against an extension check that heeds case, which would miss ".GIF" and add a second
    // one.
    QVERIFY(!QFile::exists(started.folder.filePath("UP.GIF.gif")));
    // With no message at all, value(0) gives an empty string, so the check fails instead of
    // reading past the list's end.
    QVERIFY(started.boxes.texts.value(0).contains("written to UP.GIF:"));
}

QTEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
