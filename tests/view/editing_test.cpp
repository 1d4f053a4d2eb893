// Undo and redo, Delete Selected Frames, the unsaved-changes mark and
// question, New, the file panel's keys, the looping preview's greyed
// controls and the time field's numbers, driven by key and mouse events.

#include <QAction>
#include <QMenu>
#include <QStatusBar>

#include "started_view.h"

using gly::testing::StartedView;

namespace {

// Keys pressed in the window, made active again after a box.
void pressKeys(StartedView& started, const QKeySequence& keys) {
    // Shortcuts reach the active window only, and a closed box may have left this one inactive. A
    // wait that fails returns from this helper alone: the calling test is marked as failed but
    // runs on without the keys.
    started.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(started.view.get()));
    QTest::keySequence(started.view.get(), keys);
}

// Whether the window is wide enough to show the file panel.
bool panelShown(const StartedView& started) {
    // The view's width is in pixels and kNarrowWidth in twips, hence the division. A window
    // exactly at the narrow width counts as having no panel.
    return started.view->width() > gly::kNarrowWidth / gly::kTwipsPerPixel;
}

}  // namespace

// Each private slot is a test that Qt Test runs in the order declared. Each builds its own
// StartedView, so frames, files and recorded boxes don't carry over from one test to the next.
class EditingTest : public QObject {
    Q_OBJECT
  private slots:
    void undoAndRedoFollowTheKeysAndNameTheStep();
    void deleteKeyInTheListRemovesTheSelectedFrames();
    void captionMarksUnsavedChangesUntilSaved();
    void closingWithUnsavedChangesAsksFirst();
    void filePanelTakesEnterEscapeAndDoubleClicks();
    void savingOverAnotherFileAsksFirst();
    void listDrawsGameColoursUntilCodesAreShown();
    void loopPreviewGreysWhatChangesTheListUntilEscape();
    void newAndClearListStartAnUntitledFrameset();
    void typingIntoTheCellsIsUndoneAsOneStep();
    void timeFieldTakesOnlyNumbers();
    void controlsSayWhatTheyDo();
    void nameEditorTakesCursorKeysAndColumnClicks();
};

// Adding Tom and copying him makes four steps: add the frame, type the name, type the time, copy.
// Three undos go back through the copy, the time and the name; two redos then restore the name and
// the time, leaving the copy as the next redo.
void EditingTest::undoAndRedoFollowTheKeysAndNameTheStep() {
    StartedView started;
    auto* undo = started.view->findChild<QAction*>("mnuundo");
    QVERIFY(!undo->isEnabled());
    started.addFrames({"Tom"}, {"60"});
    started.click("cmdcopy");
    QCOMPARE(undo->text(), QString("&Undo Copy frame 1"));
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(started.rows(), QStringList{" 1  :- Tom"});
    // Typing into the time field was one step, and so was the name.
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The blank in front belongs to a number the program wrote, here a new frame's time. Typed
    // text such as "60" stays without one.
    QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString(" 50"));
    // The time's step is gone already, so this Typing is the name's step.
    QCOMPARE(undo->text(), QString("&Undo Typing"));
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(started.rows(), QStringList{" 1  :- "});
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(started.rows(), QStringList{" 1  :- Tom"});
    // Ctrl+Shift+Z is a second key for redo, beside Ctrl+Y.
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString("60"));
    QCOMPARE(started.view->findChild<QAction*>("mnuredo")->text(), QString("&Redo Copy frame 1"));
}

void EditingTest::deleteKeyInTheListRemovesTheSelectedFrames() {
    StartedView started;
    started.addFrames({"a", "b", "c", "d"}, {"10", "20", "30", "40"});
    // A list widget takes mouse events on its viewport but keys on itself, so the clicks and the
    // Delete key go to different widgets.
    QWidget* rowsArea = started.list()->viewport();
    QTest::mouseClick(rowsArea, Qt::LeftButton, {}, started.rowCentre(1));
    // Rows count from 0 and Ctrl adds to the selection, so b and d are selected. The frames left,
    // a and c, are numbered anew as 1 and 2.
    QTest::mouseClick(rowsArea, Qt::LeftButton, Qt::ControlModifier, started.rowCentre(3));
    QTest::keyClick(started.list(), Qt::Key_Delete);
    QCOMPARE(started.rows(), (QStringList{" 1  :- a", " 2  :- c"}));
    // In a text box the key deletes a character, as ever.
    started.typeInto("txtNamestring", "xy");
    // Home puts the text cursor in front of "xy", so Delete takes the x. Both frames must still be
    // there, with the second now named y.
    QTest::keyClick(started.find<QLineEdit>("txtNamestring"), Qt::Key_Home);
    QTest::keyClick(started.find<QLineEdit>("txtNamestring"), Qt::Key_Delete);
    QCOMPARE(started.rows(), (QStringList{" 1  :- a", " 2  :- y"}));
}

void EditingTest::captionMarksUnsavedChangesUntilSaved() {
    StartedView started;
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - Untitled"));
    started.click("cmdAddframe");
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - Untitled *"));
    // The frameset has no file yet, so this first Ctrl+S leads to the file panel. The name is
    // typed without an ending, and the caption shows that .gly was added.
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_S));
    QTest::keyClicks(started.find<QLineEdit>("txtfilename"), "first");
    QTest::keyClick(started.find<QLineEdit>("txtfilename"), Qt::Key_Return);
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - first.gly"));
    started.typeInto("txttime", "70");
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - first.gly *"));
    // Ctrl+S now saves straight to the file.
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - first.gly"));
    // With a file already known, no name is asked for, so the panel must stay away.
    QVERIFY(!panelShown(started));
}

void EditingTest::closingWithUnsavedChangesAsksFirst() {
    StartedView started;
    started.click("cmdAddframe");
    // The answer has to be set before the event, because the box is answered while the event is
    // handled.
    started.boxes.choice = QMessageBox::Cancel;
    started.view->close();
    QCOMPARE(started.boxes.texts, QStringList{"Save changes to Untitled?"});
    QVERIFY(started.view->isVisible());
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The recorded texts add up over the test: one question from closing the window and one from
    // Ctrl+Q.
    QCOMPARE(started.boxes.texts.size(), 2);
    QVERIFY(started.view->isVisible());
    started.boxes.choice = QMessageBox::Discard;
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // This polls instead of checking once, so the window may also close on a later turn of the
    // event loop.
    QTRY_VERIFY(!started.view->isVisible());
}

void EditingTest::filePanelTakesEnterEscapeAndDoubleClicks() {
    StartedView started;
    started.addFrames({"one"}, {"10"});
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    auto* fileName = started.find<QLineEdit>("txtfilename");
    QTest::keyClick(fileName, Qt::Key_Escape);
    QVERIFY(!panelShown(started));
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QTest::keyClicks(fileName, "kept");
    QTest::keyClick(fileName, Qt::Key_Return);
    QVERIFY(QFile::exists(started.folder.filePath("kept.gly")));
    // The added frame is an unsaved change, so opening a file has a question to ask. It also makes
    // a second row, which must be gone once the file is loaded.
    started.click("cmdAddframe");
    started.boxes.choice = QMessageBox::Discard;
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(started.boxes.texts, QStringList{"Save changes to kept.gly?"});
    auto* files = started.find<QListWidget>("File1");
    QCOMPARE(files->count(), 1);
    const QPoint row = files->visualItemRect(files->item(0)).center();
    // The click selects the row as a user's first click would, and the double click then opens the
    // file without any button.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(started.rows(), QStringList{" 1  :- one"});
    QVERIFY(!panelShown(started));
    // The first frame is current and shows in the editor.
    QCOMPARE(started.list()->currentRow(), 0);
    QCOMPARE(started.find<QLineEdit>("txtNamestring")->text(), QString("one"));
    QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString(" 10"));
    // "one" takes 3 bytes. The count must follow the loaded frame, not the one that was discarded.
    QCOMPARE(started.find<QLabel>("gameNameStatus")->text(), QString("In game: 3 of 35 bytes"));
}

void EditingTest::savingOverAnotherFileAsksFirst() {
    StartedView started;
    started.addFrames({"one"}, {"10"});
    QFile other(started.folder.filePath("other.gly"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // The content is a marker: had the cancelled save written anything, reading the file back
    // would no longer give "old".
    other.write("old");
    other.close();
    started.boxes.choice = QMessageBox::Cancel;
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QTest::keyClicks(started.find<QLineEdit>("txtfilename"), "other");
    QTest::keyClick(started.find<QLineEdit>("txtfilename"), Qt::Key_Return);
    QCOMPARE(started.boxes.texts, QStringList{"other.gly already exists. Replace it?"});
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("old"));
}

void EditingTest::listDrawsGameColoursUntilCodesAreShown() {
    StartedView started;
    started.click("cmdAddframe");
    QListWidgetItem* row = started.list()->item(0);
    QVERIFY2(!row->data(Qt::DecorationRole).isValid(), "no mark on a frame just added");
    started.typeInto("txtNamestring", "^1ab^");
    // The item is looked up again after the edit, so the test doesn't rely on the list keeping the
    // same item objects.
    row = started.list()->item(0);
    QVERIFY(row->data(Qt::DecorationRole).isValid());
    QCOMPARE(row->data(Qt::UserRole).toList().size(), 2);  // the number, then "ab" in red
    // The drawn run holds neither the ^1 in front nor the lone caret at the end, only the letters
    // between them.
    QCOMPARE(row->data(Qt::UserRole).toList()[1].toStringList(), (QStringList{"ab", "0"}));
    started.view->findChild<QAction*>("mnushowcodes")->trigger();
    QVERIFY(started.view->findChild<QAction*>("mnushowcodes")->isChecked());
    // With codes shown, the row has no coloured runs left to draw and falls back on its plain
    // text, carets included.
    QVERIFY(started.list()->item(0)->data(Qt::UserRole).toList().isEmpty());
    QCOMPARE(started.list()->item(0)->text(), QString(" 1  :- ^1ab^"));
}

void EditingTest::loopPreviewGreysWhatChangesTheListUntilEscape() {
    StartedView started;
    started.addFrames({"a", "b"}, {"3", "3"});
    started.typeInto("txtNamestring", "bc");  // something to undo
    started.view->findChild<QAction*>("mnuloop")->trigger();
    started.click("cmdplay");
    const QStringList widgets{"cmdAddframe",   "cmdcopy", "Command1",  "fxapply",
                              "txtNamestring", "txttime", "picolor_0", "picolor_7"};
    const QStringList entries{"mnufilenew",      "mnuclearlist", "mnufileload",
                              "mnuimportscript", "mnuundo",      "mnudeleteselected"};
    // Passing true demands that everything listed is disabled, false that it is enabled. A failed
    // check leaves only this lambda, so the rest of the test still runs.
    const auto greyed = [&](bool expected) {
        for (const QString& name : widgets)
            QVERIFY2(started.find(name)->isEnabled() != expected, qPrintable(name));
        for (const QString& name : entries) {
            QVERIFY2(started.view->findChild<QAction*>(name)->isEnabled() != expected,
                     qPrintable(name));
        }
    };
    greyed(true);
    // Playing and saving leave the frame list as it is, so they stay usable during the loop.
    QVERIFY(started.find("cmdplay")->isEnabled());
    QVERIFY(started.view->findChild<QAction*>("mnufilesave")->isEnabled());
    // The two frames make a round of 30 ms, so 100 ms is about three rounds. A preview that ended
    // after its first pass would have stopped by now.
    QTest::qWait(100);  // several rounds of 15 ms frames
    QVERIFY(started.core.loopPlaying());

    // The keys that change the list do nothing meanwhile.
    const QStringList rows = started.rows();
    QTest::keyClick(started.list(), Qt::Key_Delete);
    QTest::keyClicks(started.find("Picture1"), "xy");
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Z));
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(started.rows(), rows);
    // The list has unsaved changes, so a working Ctrl+N would have asked about them. No box means
    // the key never got that far.
    QVERIFY(started.boxes.texts.isEmpty());

    pressKeys(started, QKeySequence(Qt::Key_Escape));
    QVERIFY(!started.core.loopPlaying());
    // Undo and Delete Selected must come back too, which needs a step to undo and a selected frame
    // after the loop.
    greyed(false);
}

void EditingTest::newAndClearListStartAnUntitledFrameset() {
    StartedView started;
    QMenu* file = started.view->findChild<QMenu*>("mnufile");
    QAction* newEntry = file->actions().first();
    QCOMPARE(newEntry->objectName(), QString("mnufilenew"));
    QCOMPARE(newEntry->text(), QString("&New"));
    QCOMPARE(newEntry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

    // Both entries go through the same window in turn, so each round must end with an empty,
    // untitled list and no kept.gly.
    for (const char* clear : {"mnufilenew", "mnuclearlist"}) {
        started.addFrames({"^1one"}, {"10"});
        pressKeys(started, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QTest::keyClicks(started.find<QLineEdit>("txtfilename"), "kept");
        QTest::keyClick(started.find<QLineEdit>("txtfilename"), Qt::Key_Return);
        QFile kept(started.folder.filePath("kept.gly"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // These bytes are compared again after the clearing, the Save key and the export, none of
        // which may touch the saved file.
        const QByteArray keptBytes = kept.readAll();
        kept.close();

        started.view->findChild<QAction*>(clear)->trigger();
        QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - Untitled"));
        QCOMPARE(started.list()->count(), 0);
        QCOMPARE(started.find<QLineEdit>("txtNamestring")->text(), QString());
        QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString());
        QCOMPARE(started.find<QLabel>("Label6_0")->text(), QString());
        QCOMPARE(started.find<QLabel>("gameNameStatus")->text(), QString());
        // Clearing must also forget the file name. If it were remembered, this key would write the
        // empty list over kept.gly.
        pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY2(panelShown(started), "Save asks for a file");
        pressKeys(started, QKeySequence(Qt::Key_Escape));
        pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_E));
        // One box in all: the export's refusal. Clearing asked nothing because the frameset had
        // just been saved. Taking the text out empties the record for the next round.
        QCOMPARE(started.boxes.texts.size(), 1);
        QVERIFY(started.boxes.texts.takeFirst().startsWith("The frame list is empty"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), keptBytes);
        kept.close();
        // The refused export must not leave a script behind, not even an empty one.
        QVERIFY(!QFile::exists(started.folder.filePath("game/name.cfg")));

        // Clearing is a single undo step that brings back the file name along with the frames.
        pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - kept.gly"));
        QCOMPARE(started.rows(), QStringList{" 1  :- ^1one"});
        // Redo clears the list again for the next round, and removing the file keeps that round's
        // save from asking whether to replace it.
        pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QFile::remove(started.folder.filePath("kept.gly"));
    }
}

void EditingTest::typingIntoTheCellsIsUndoneAsOneStep() {
    StartedView started;
    started.click("cmdAddframe");
    QWidget* picture = started.find("Picture1");
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(3, 40));
    QTest::keyClicks(picture, "Tom");
    // After "Tom" the cursor is in cell 3, and Left moves it to cell 2. There n replaces the m and
    // y goes into cell 3, giving Tony. The move also ends the first typing step.
    QTest::keyClick(picture, Qt::Key_Left);
    QTest::keyClicks(picture, "ny");
    QCOMPARE(started.rows(), QStringList{" 1  :- Tony"});
    auto* undo = started.view->findChild<QAction*>("mnuundo");
    QCOMPARE(undo->text(), QString("&Undo Typing"));
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Undoing the second step takes away "ny" and also puts back the m it had replaced.
    QCOMPARE(started.rows(), QStringList{" 1  :- Tom"});
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(started.rows(), QStringList{" 1  :- "});
    QCOMPARE(undo->text(), QString("&Undo Add frame"));
}

void EditingTest::timeFieldTakesOnlyNumbers() {
    StartedView started;
    started.addFrames({"a"}, {"20"});
    // Saving first takes the mark off the caption, so the check after "abc" can show that refused
    // letters don't count as a change.
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QTest::keyClicks(started.find<QLineEdit>("txtfilename"), "kept");
    QTest::keyClick(started.find<QLineEdit>("txtfilename"), Qt::Key_Return);
    auto* time = started.find<QLineEdit>("txttime");
    started.typeInto("txttime", "abc");
    QCOMPARE(time->text(), QString("20"));
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - kept.gly"));
    QVERIFY(started.view->statusBar()->currentMessage().startsWith("The time takes a number"));
    started.typeInto("txttime", "4x0");
    // Only the x is refused: 4 and 0 on either side of it are taken, and the field and the core
    // must agree on 40.
    QCOMPARE(time->text(), QString("40"));
    QCOMPARE(started.core.state().txttime.get(), std::string("40"));
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - kept.gly *"));
}

void EditingTest::controlsSayWhatTheyDo() {
    StartedView started;
    pressKeys(started, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));  // makes the file panel
    for (const char* name : {"cmdAddframe", "Command1", "txttime", "lstframes", "Picture1",
                             "picolor_0", "cmdopen", "cmdcancel", "cmdplay"}) {
        // The widget is tested for null before its tooltip is read, and the message gives the name
        // of the control that failed.
        QVERIFY2(started.find(name) && !started.find(name)->toolTip().isEmpty(), name);
    }
    QVERIFY(started.find("cmdcancel")->toolTip().contains("Escape"));
}

void EditingTest::nameEditorTakesCursorKeysAndColumnClicks() {
    StartedView started;
    QWidget* picture = started.find("Picture1");
    // Left of the first letter, over the picture itself.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(3, 40));
    QCOMPARE(started.core.state().cursorCell, 0);
    // Above a cell, at its column's first and last pixel (cells overlap
    // their neighbours; a column is one step wide).
    const QRect fifth = started.find("Label6_5")->geometry();
    for (const int x : {fifth.left(), fifth.left() + gly::kCellStep / gly::kTwipsPerPixel - 1}) {
        // Five pixels above the label's top, the click lands on the picture and not on the label,
        // so the cell must be worked out from x alone.
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(x, fifth.top() - 5));
        QCOMPARE(started.core.state().cursorCell, 5);
    }
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(3, 40));
    // Seventeen characters go into sixteen cells. The f fills cell 15, the cursor stays there, and
    // X then replaces the f.
    QTest::keyClicks(picture, "0123456789abcdefX");
    QCOMPARE(started.core.state().txtNamestring.get(), std::string("0123456789abcdeX"));
    QCOMPARE(started.view->statusBar()->currentMessage(),
             QString("The name is full: the last cell's character was replaced."));
    QTest::keyClick(picture, Qt::Key_Home);
    QCOMPARE(started.core.state().cursorCell, 0);
    QTest::keyClick(picture, Qt::Key_Right);
    QCOMPARE(started.core.state().cursorCell, 1);
    QTest::keyClick(picture, Qt::Key_End);
    // The name fills all the cells, so End stops at the last one, 15, and not at a position behind
    // it.
    QCOMPARE(started.core.state().cursorCell, 15);
    QTest::keyClick(picture, Qt::Key_Left);
    QCOMPARE(started.core.state().cursorCell, 14);
}

// This supplies main with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(EditingTest)
#include "editing_test.moc"
