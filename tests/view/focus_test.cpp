// Focus moves and modal boxes: a click whose lost-focus message is shown
// while the button is down still runs after the message, with the corrected
// value; timer ticks wait while a handler's box is open.

#include "started_view.h"

using gly::testing::StartedView;

namespace {

// A press on `button` whose release the open message box swallows, as when
// the user lets go of the mouse while the box is up.
void pressWithReleaseLostToTheBox(StartedView& started, QWidget* button) {
    started.boxes.whileOpen = [&](QMessageBox&) { QTest::mouseRelease(button, Qt::LeftButton); };
    QTest::mousePress(button, Qt::LeftButton);
    started.boxes.whileOpen = nullptr;
}

}  // namespace

class FocusTest : public QObject {
    Q_OBJECT
  private slots:
    void leavingTheTimeFieldBelowThreeStillRunsTheClick();
    void leavingTheFxValueBelowThreeStillRunsApply();
    void leavingTheTimeFieldBelowThreeStillMovesTheCursorCell();
    void clickWithoutAMessageRunsOnce();
    void timerTicksWaitWhileAMessageIsOpen();
};

void FocusTest::leavingTheTimeFieldBelowThreeStillRunsTheClick() {
    StartedView started;
    started.addFrames({"a"}, {"2"});
    QCOMPARE(started.core.state().frames.times()[0].value_or(-1), 2.0);

    pressWithReleaseLostToTheBox(started, started.find("cmdAddframe"));
    QCOMPARE(started.boxes.texts,
             QStringList{"This value must remain at least 3 to prevent flood kicking."});
    QTRY_COMPARE(started.list()->count(), 2);
    QCOMPARE(started.core.state().frames.times()[0].value_or(-1), 3.0);
    QCOMPARE(started.list()->currentRow(), 1);
    QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString(" 50"));
    QVERIFY(!started.find<QPushButton>("cmdAddframe")->isDown());
}

void FocusTest::leavingTheFxValueBelowThreeStillRunsApply() {
    StartedView started;
    started.addFrames({"ab"}, {"10"});
    started.typeInto("fxvalue", "1");

    pressWithReleaseLostToTheBox(started, started.find("fxapply"));
    QCOMPARE(started.boxes.texts.size(), 1);
    QCOMPARE(started.find<QLineEdit>("fxvalue")->text(), QString("3"));
    QTRY_COMPARE(started.list()->count(), 17);
    for (int i = 0; i < 17; ++i) QCOMPARE(started.core.state().frames.times()[i].value_or(-1), 3.0);
}

void FocusTest::leavingTheTimeFieldBelowThreeStillMovesTheCursorCell() {
    StartedView started;
    started.addFrames({"abcd"}, {"2"});
    auto* cell = started.find(QStringLiteral("Label6_3"));

    pressWithReleaseLostToTheBox(started, cell);
    QCOMPARE(started.boxes.texts.size(), 1);
    QTRY_COMPARE(started.core.state().cursorCell, 3);
    QTest::keyClicks(started.find("Picture1"), "X");
    QCOMPARE(started.core.state().cellText[3].get(), std::string("X"));
}

void FocusTest::clickWithoutAMessageRunsOnce() {
    StartedView started;
    started.addFrames({"a"}, {"10"});
    started.click("cmdAddframe");
    QTest::qWait(50);
    QCOMPARE(started.list()->count(), 2);
    QVERIFY(started.boxes.texts.isEmpty());
}

void FocusTest::timerTicksWaitWhileAMessageIsOpen() {
    StartedView started;
    started.addFrames({"a"}, {"2"});
    int blinkWhenOpened = -1;
    int blinkBeforeClose = -2;
    started.boxes.whileOpen = [&](QMessageBox&) {
        blinkWhenOpened = started.core.state().cursorBlink;
        QTest::qWait(350);  // three blink ticks come due meanwhile
        blinkBeforeClose = started.core.state().cursorBlink;
    };
    started.click("cmdAddframe");
    QCOMPARE(started.boxes.texts.size(), 1);
    QCOMPARE(blinkBeforeClose, blinkWhenOpened);
    const int blinkAfter = started.core.state().cursorBlink;
    QTRY_VERIFY(started.core.state().cursorBlink != blinkAfter);
}

QTEST_MAIN(FocusTest)
#include "focus_test.moc"
