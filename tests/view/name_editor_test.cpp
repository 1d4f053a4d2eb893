// Keys typed into the scoreboard picture, clicks on the cells and on the
// palette boxes reach the core, and the cells and the name field show the
// result.

#include <QKeyEvent>
#include <QLabel>

#include "started_view.h"

using gly::testing::StartedView;

namespace {

QLabel* cell(const StartedView& started, int i) {
    return started.find<QLabel>(QString("Label6_%1").arg(i));
}

// Writes the 16 cells as one string with a dot for an empty cell. A typed space stays a space, so
// "Hi you" is followed by ten dots. A typed full stop would look like an empty cell, so the tests
// type none.
QString cellTexts(const StartedView& started) {
    QString texts;
    for (int i = 0; i < 16; ++i)
        texts += cell(started, i)->text().isEmpty() ? "." : cell(started, i)->text();
    return texts;
}

// WindowText is the palette role in which a label draws its text.
QColor cellColour(const StartedView& started, int i) {
    return cell(started, i)->palette().color(QPalette::WindowText);
}

// Sends one key press per character, with the character as the key's text,
// as a keyboard layout that has these characters would.
void typeCharacters(QWidget* widget, const QString& text) {
    // The key code is Key_unknown, so the receiver has nothing but the text to go by. sendEvent
    // delivers before it returns, which is why the event can live on the stack.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

QString nameField(const StartedView& started) {
    return started.find<QLineEdit>("txtNamestring")->text();
}

}  // namespace

// Checks both directions between picture and name field: keys and clicks on the cells change the
// name, and a name typed in the field fills the cells. Each test starts a window of its own, so
// cursor, colour and name begin afresh.
class NameEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void clickOnACellGivesThePictureTheFocus();
    void typedKeysFillTheCellsAndTheNameField();
    void backspaceClearsTheCellBeforeTheCursorAndDeleteTypesNothing();
    void charactersWithoutAnEightBitCodeAreNotTyped();
    void paletteClickRecoloursTheCellsAndTheName();
    void typingInTheNameFieldShowsTheNameInTheCells();
    void cursorCellBlinksWhileThePictureHasTheFocus();
};

void NameEditorTest::clickOnACellGivesThePictureTheFocus() {
    StartedView started;
    QTest::mouseClick(cell(started, 3), Qt::LeftButton);
    // The focus goes to the picture and not to the clicked label. The check waits, as the window
    // system may deliver the focus late.
    QTRY_COMPARE(QApplication::focusWidget(), started.find("Picture1"));
    QCOMPARE(started.core.state().cursorCell, 3);
    QCOMPARE(started.core.state().editorFocused, 1);
}

void NameEditorTest::typedKeysFillTheCellsAndTheNameField() {
    StartedView started;
    QTest::mouseClick(cell(started, 0), Qt::LeftButton);
    QTest::keyClicks(started.find("Picture1"), "Hi you");
    QCOMPARE(cellTexts(started), QString("Hi you.........."));
    QCOMPARE(nameField(started), QString("Hi you"));
    // Cells count from 0, so after six characters the cursor stands in cell 6, the first empty
    // one.
    QCOMPARE(started.core.state().cursorCell, 6);
}

void NameEditorTest::backspaceClearsTheCellBeforeTheCursorAndDeleteTypesNothing() {
    StartedView started;
    QTest::mouseClick(cell(started, 0), Qt::LeftButton);
    QTest::keyClicks(started.find("Picture1"), "abc");
    // The cursor stands in cell 3 after "abc", so Backspace clears cell 2 and leaves "ab".
    QTest::keyClick(started.find("Picture1"), Qt::Key_Backspace);
    QCOMPARE(cellTexts(started), QString("ab.............."));
    // Built by hand so that the key carries the text 0x7F. That character has an eight-bit code,
    // so looking at the code alone would let it be typed.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QApplication::sendEvent(started.find("Picture1"), &del);
    QCOMPARE(nameField(started), QString("ab"));
}

void NameEditorTest::charactersWithoutAnEightBitCodeAreNotTyped() {
    StartedView started;
    QTest::mouseClick(cell(started, 0), Qt::LeftButton);
    // The euro sign has the code 128 in the names' character set; the
    // Cyrillic letter has none.
    typeCharacters(started.find("Picture1"), QString::fromUtf8("a\u20AC\u0416b"));
    QCOMPARE(cellTexts(started), QString::fromUtf8("a\u20ACb............."));
    // The literal is split because a hex escape takes in all hex digits that follow: "\x80b" in
    // one piece would read the b as part of the number.
    QCOMPARE(started.core.state().txtNamestring.get(), std::string("a\x80"
                                                                   "b"));
}

void NameEditorTest::paletteClickRecoloursTheCellsAndTheName() {
    StartedView started;
    QTest::mouseClick(cell(started, 0), Qt::LeftButton);
    QTest::keyClicks(started.find("Picture1"), "abc");
    QTest::mouseClick(cell(started, 1), Qt::LeftButton);
    QTest::mouseClick(started.find("picolor_0"), Qt::LeftButton);
    // The colour reaches from the cursor cell 1 to the end of the name, so "a" stays white. In the
    // name it is written as ^1 before the "b", which takes up no cell.
    QCOMPARE(nameField(started), QString("a^1bc"));
    QCOMPARE(cellColour(started, 0), QColor(Qt::white));
    QCOMPARE(cellColour(started, 1), QColor(Qt::red));
    QCOMPARE(cellColour(started, 2), QColor(Qt::red));
    QCOMPARE(started.find("colpreview")->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(QApplication::focusWidget(), started.find("Picture1"));

    // The next character typed takes the preview's colour.
    QTest::mouseClick(cell(started, 3), Qt::LeftButton);
    QTest::mouseClick(started.find("picolor_3"), Qt::LeftButton);
    QTest::keyClicks(started.find("Picture1"), "d");
    // Cell 3 was empty when box 3 was clicked, so the colour shows up with the "d" as ^4. The
    // code's digit is one above the box number here, as with box 0 and ^1.
    QCOMPARE(nameField(started), QString("a^1bc^4d"));
    QCOMPARE(cellColour(started, 3), QColor(Qt::blue));
}

void NameEditorTest::typingInTheNameFieldShowsTheNameInTheCells() {
    StartedView started;
    started.typeInto("txtNamestring", "^2go");
    // The two characters of ^2 colour the text and fill no cell, so "go" starts in cell 0.
    QCOMPARE(cellTexts(started), QString("go.............."));
    QCOMPARE(cellColour(started, 0), QColor(Qt::green));
    // Filling the cells does not write back a changed name: the field keeps the text as typed.
    QCOMPARE(nameField(started), QString("^2go"));
}

void NameEditorTest::cursorCellBlinksWhileThePictureHasTheFocus() {
    StartedView started;
    auto* cursor = qobject_cast<gly::CellLabel*>(cell(started, 2));
    QVERIFY(cursor);
    QVERIFY(!cursor->hasBorder());
    QTest::mouseClick(cursor, Qt::LeftButton);
    // Waits for on, off and on again, so a border that merely flashed once would not pass as
    // blinking.
    QTRY_VERIFY(cursor->hasBorder());
    QTRY_VERIFY(!cursor->hasBorder());
    QTRY_VERIFY(cursor->hasBorder());
    // Moves the focus out of the picture. The wait after it gives timers time to run before the
    // border is checked.
    started.click("txttime");
    QTest::qWait(250);
    QVERIFY(!cursor->hasBorder());
}

QTEST_MAIN(NameEditorTest)
#include "name_editor_test.moc"
