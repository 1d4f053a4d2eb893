// File > Import Script... asks to save unsaved work, reads a name script
// chosen in a file box into the frame list, and tells in one message the
// commands it left out and the rest of the file after a null byte, which the
// game never runs; undo brings back the frameset and its file.

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>

#include "started_view.h"

using gly::testing::StartedView;

// Drives the import action of a started window and answers its boxes through handlers set
// beforehand. Each test builds its own StartedView, adds the frame "old", triggers the action, and
// then compares the list and the recorded box texts. The question about unsaved work comes before
// the file box, so a test has to set its answer and its file box handler before it calls import().
class ImportScriptTest : public QObject {
    Q_OBJECT
  private slots:
    void importsTheChosenScriptIntoTheList();
    void aCancelledFileBoxChangesNothing();
    void asksToSaveFirstAndUndoBringsTheFileBack();
};

namespace {

// QVERIFY returns from this helper alone, so a caller runs on after a failed open. The file closes
// as the QFile leaves scope, so its bytes are written out before the import reads them.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The boxes open and are answered inside trigger(), so the result can be checked as soon as this
// returns.
void import(const StartedView& started) {
    started.view->findChild<QAction*>("mnuimportscript")->trigger();
}

}  // namespace

void ImportScriptTest::importsTheChosenScriptIntoTheList() {
    StartedView started;
    started.addFrames({"old"}, {"9"});
    const QString script = started.folder.filePath("game/hand.cfg");
    // The length is given because a QByteArray made from a bare literal would end at the null
    // byte. The lines hold 17 + 31 + 17 + 8 bytes, and the null byte with the text after it 19,
    // which makes 92.
    writeFile(script, QByteArray("// made by hand\r\nset name ^1Hi;echo hi;wait 20\r\n"
                                 "seta name \"a b\"\r\nwait 5\r\n\0set name not run\r\n",
                                 92));
    QString startFolder;
    started.boxes.answerDialog = [&](QDialog& dialog) {
        auto& box = dynamic_cast<QFileDialog&>(dialog);
        // Read before the file is selected, so it is the folder in which the box opened.
        startFolder = box.directory().absolutePath();
        box.selectFile(script);
        dialog.accept();
    };
    import(started);

    QCOMPARE(startFolder, QDir(started.folder.filePath("game")).absolutePath());
    QCOMPARE(started.list()->count(), 2);
    QCOMPARE(started.list()->item(0)->text(), QString(" 1  :- ^1Hi"));
    QCOMPARE(started.list()->item(1)->text(), QString(" 2  :- a b"));
    // The question and a single message: the left out command and the null byte share one box.
    QCOMPARE(started.boxes.texts,
             (QStringList{"Save changes to Untitled?",
                          "These commands of hand.cfg set no name and wait for none, so they "
                          "were left out:\nline 2: echo hi\n\nhand.cfg holds a null byte on "
                          "line 5. The game runs a script only up to its first null byte, so the "
                          "rest of the file was not read."}));
    QCOMPARE(started.find<QLineEdit>("txtNamestring")->text(), QString("^1Hi"));
    QTest::mouseClick(started.list()->viewport(), Qt::LeftButton, {}, started.rowCentre(1));
    QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString(" 5"));
}

void ImportScriptTest::aCancelledFileBoxChangesNothing() {
    StartedView started;
    started.addFrames({"old"}, {"9"});
    import(started);  // the box answerer cancels the file box
    QCOMPARE(started.list()->count(), 1);
    QCOMPARE(started.list()->item(0)->text(), QString(" 1  :- old"));
    QCOMPARE(started.boxes.texts, QStringList{"Save changes to Untitled?"});
}

void ImportScriptTest::asksToSaveFirstAndUndoBringsTheFileBack() {
    StartedView started;
    started.addFrames({"old"}, {"9"});
    QTest::keySequence(started.view.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QTest::keyClicks(started.find<QLineEdit>("txtfilename"), "kept");
    QTest::keyClick(started.find<QLineEdit>("txtfilename"), Qt::Key_Return);
    // This edit after the save makes the frameset differ from kept.gly, so the import has a reason
    // to ask.
    started.typeInto("txtNamestring", "changed");
    const QString script = started.folder.filePath("game/one.cfg");
    writeFile(script, "set name new;wait 20\r\n");
    int fileBoxes = 0;
    started.boxes.answerDialog = [&](QDialog& dialog) {
        ++fileBoxes;
        dynamic_cast<QFileDialog&>(dialog).selectFile(script);
        dialog.accept();
    };
    // Cancel at the question ends the import before a file box opens, hence the count of 0 below.
    started.boxes.choice = QMessageBox::Cancel;
    import(started);
    QCOMPARE(started.boxes.texts, QStringList{"Save changes to kept.gly?"});
    QCOMPARE(fileBoxes, 0);
    QCOMPARE(started.rows(), QStringList{" 1  :- changed"});

    started.boxes.choice = QMessageBox::Discard;
    import(started);
    QCOMPARE(fileBoxes, 1);
    QCOMPARE(started.rows(), QStringList{" 1  :- new"});
    // The imported frames belong to no file yet, so the title falls back to Untitled and carries
    // the star.
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - Untitled *"));
    started.view->findChild<QAction*>("mnuundo")->trigger();
    QCOMPARE(started.rows(), QStringList{" 1  :- changed"});
    // The star stays after undo, because "changed" was typed after kept.gly was saved.
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - kept.gly *"));
    started.view->findChild<QAction*>("mnuredo")->trigger();
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - Untitled *"));
}

QTEST_MAIN(ImportScriptTest)
#include "import_script_test.moc"
