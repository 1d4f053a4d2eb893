// The frame list in the window: "Add" by click, selection by clicks and
// keys, a drag by mouse events on the list, and "Play" with its timer.

#include <QLabel>

#include "started_view.h"

using gly::testing::StartedView;

namespace {

// Walks the rows from the top, so the result is in ascending order whatever order the rows were
// clicked in, and can be compared with a plain list.
QList<int> selectedRows(const QListWidget* list) {
    QList<int> selected;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            selected << i;
    }
    return selected;
}

}  // namespace

// The tests send real mouse and key events to the list and compare what it shows with the core's
// state, since the two must agree on the current row, the selection and the order of the frames.
class FrameListTest : public QObject {
    Q_OBJECT
  private slots:
    void addByClickMakesACurrentEmptyFrame();
    void clicksAndKeysSelectAsTheCoreDecides();
    void dragMovesAFrameWithItsTime();
    void rightButtonStartsNoDrag();
    void playShowsEachFrameByItsTimer();
};

void FrameListTest::addByClickMakesACurrentEmptyFrame() {
    StartedView started;
    started.click("cmdAddframe");
    QCOMPARE(started.rows(), QStringList{" 1  :- "});
    QCOMPARE(started.list()->currentRow(), 0);
    QCOMPARE(selectedRows(started.list()), QList<int>{0});
    QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString(" 50"));

    // Typing goes to the frame just added, as it is the current one: its row takes the text and
    // keeps its number.
    started.typeInto("txtNamestring", "Tom");
    QCOMPARE(started.rows(), QStringList{" 1  :- Tom"});
}

void FrameListTest::clicksAndKeysSelectAsTheCoreDecides() {
    StartedView started;
    started.addFrames({"a", "b", "c", "d"}, {"10", "20", "30", "40"});
    QListWidget* list = started.list();
    // A list widget gets its mouse events on the viewport inside it, while keys go to the list
    // itself.
    QWidget* rowsArea = list->viewport();

    QTest::mouseClick(rowsArea, Qt::LeftButton, {}, started.rowCentre(0));
    QCOMPARE(selectedRows(list), QList<int>{0});
    // Shift extends the selection from the row clicked before, 0, to row 2. The Ctrl click after
    // it takes out row 1 alone and leaves 0 and 2.
    QTest::mouseClick(rowsArea, Qt::LeftButton, Qt::ShiftModifier, started.rowCentre(2));
    QCOMPARE(selectedRows(list), (QList<int>{0, 1, 2}));
    QCOMPARE(list->currentRow(), 2);
    QTest::mouseClick(rowsArea, Qt::LeftButton, Qt::ControlModifier, started.rowCentre(1));
    QCOMPARE(selectedRows(list), (QList<int>{0, 2}));

    // The Ctrl click made row 1 current although it deselected it, so Down leads to row 2; from
    // row 2 it would have led to row 3. A plain arrow key also reduces the selection to the row it
    // reaches.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(selectedRows(list), QList<int>{2});
    QCOMPARE(started.find<QLineEdit>("txtNamestring")->text(), QString("c"));
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(started.core.state().frames.current(), 0);
}

void FrameListTest::dragMovesAFrameWithItsTime() {
    StartedView started;
    started.addFrames({"a", "b", "c", "d"}, {"10", "20", "30", "40"});
    QWidget* rowsArea = started.list()->viewport();

    QTest::mousePress(rowsArea, Qt::LeftButton, {}, started.rowCentre(0));
    // The pointer passes over row 1 on its way to row 2, as a real drag does, so the frame must
    // end up in the right place after more than one move event.
    QTest::mouseMove(rowsArea, started.rowCentre(1));
    QTest::mouseMove(rowsArea, started.rowCentre(2));
    QTest::mouseRelease(rowsArea, Qt::LeftButton, {}, started.rowCentre(2));

    QCOMPARE(started.rows(), (QStringList{" 1  :- b", " 2  :- c", " 3  :- a", " 4  :- d"}));
    QCOMPARE(started.list()->currentRow(), 2);
    QCOMPARE(selectedRows(started.list()), QList<int>{2});
    // The times travel with their frames: "a" with its 10 goes from row 0 to row 2, and 20 and 30
    // move up by one.
    const std::vector<double> times = {20, 30, 10, 40};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(started.core.state().frames.times()[i].value_or(-1), times[i]);
    // Here -1 means that no drag is going on; the release has to reset it, or later mouse moves
    // could be taken for the same drag.
    QCOMPARE(started.core.state().dragFrom, -1);
}

void FrameListTest::rightButtonStartsNoDrag() {
    StartedView started;
    started.addFrames({"a", "b"}, {"10", "20"});
    QWidget* rowsArea = started.list()->viewport();
    QTest::mousePress(rowsArea, Qt::RightButton, {}, started.rowCentre(0));
    // Checked while the button is still down, since a release would clear a drag that had been
    // started wrongly.
    QCOMPARE(started.core.state().dragFrom, -1);
    QTest::mouseRelease(rowsArea, Qt::RightButton, {}, started.rowCentre(0));
    QCOMPARE(started.rows(), (QStringList{" 1  :- a", " 2  :- b"}));
    // Row 1 was current as the last frame added, and a right click on row 0 does not change that.
    QCOMPARE(started.list()->currentRow(), 1);
}

void FrameListTest::playShowsEachFrameByItsTimer() {
    StartedView started;
    started.addFrames({"one", "two"}, {"20", "20"});  // 100 ms each
    auto* label = started.find<QLabel>("lblPreview");

    started.click("cmdplay");
    // The first frame is shown within the click itself, so these checks need no waiting; the later
    // ones poll because they depend on the timer.
    QCOMPARE(started.core.state().playIndex, 0);
    QCOMPARE(started.list()->currentRow(), 0);
    QCOMPARE(started.find<QLineEdit>("txtNamestring")->text(), QString("one"));
    // While a frame plays, the preview's text colour is something other than black. It returns to
    // black once playing ends.
    QTRY_VERIFY_WITH_TIMEOUT(label->palette().color(QPalette::WindowText) != QColor(Qt::black),
                             1000);
    QTRY_COMPARE_WITH_TIMEOUT(started.list()->currentRow(), 1, 1000);
    QCOMPARE(started.find<QLineEdit>("txtNamestring")->text(), QString("two"));
    // A playIndex of -1 marks the end of playing. The last frame played stays current rather than
    // the selection from before.
    QTRY_COMPARE_WITH_TIMEOUT(started.core.state().playIndex, -1, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(label->palette().color(QPalette::WindowText), QColor(Qt::black),
                              1000);
    QCOMPARE(started.list()->currentRow(), 1);
}

QTEST_MAIN(FrameListTest)
#include "frame_list_test.moc"
