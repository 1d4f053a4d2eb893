// The window tells what the game makes of a name: the status bar follows the
// current frame, and frame rows the game would change carry a mark.

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTextDocument>

#include "app/ui/layout.h"
#include "started_view.h"

using gly::testing::StartedView;

namespace {

QLabel* status(const StartedView& started) {
    return started.find<QLabel>("gameNameStatus");
}

// A tooltip as the user reads it.
QString shownText(const QString& toolTip) {
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

bool hasIcon(const QListWidgetItem* item) {
    return item->data(Qt::DecorationRole).isValid();
}

bool marked(const StartedView& started, int row) {
    const QListWidgetItem* item = started.list()->item(row);
    return hasIcon(item) && !item->toolTip().isEmpty();
}

// A clean row holds no icon at all: even a null one would cost it the room
// kept for icons and shift its text.
bool clean(const StartedView& started, int row) {
    const QListWidgetItem* item = started.list()->item(row);
    return !hasIcon(item) && item->toolTip().isEmpty();
}

}  // namespace

class GameNameStatusTest : public QObject {
    Q_OBJECT
  private slots:
    void statusBarFollowsTheCurrentFrame();
    void statusBarLeavesTheRestOfTheWindowInPlace();
    void aNoteStandsInTheStatusPlaceFromStartUp();
    void rowsAreMarkedWhileTheGameWouldChangeThem();
    void framesAnEffectMakesAreMarked();
    void theChosenGameDecidesTheStatusAndTheMarks();
};

void GameNameStatusTest::statusBarFollowsTheCurrentFrame() {
    StartedView started;
    QCOMPARE(status(started)->text(), QString());

    started.addFrames({"^1Hello", "ab"}, {"10", "20"});
    QCOMPARE(status(started)->text(), QString("In game: 2 of 35 bytes"));
    started.typeInto("txtNamestring", "^1a^0b");
    QCOMPARE(status(started)->text(),
             QString("In game: 4 of 35 bytes - black colour codes are removed"));
    QCOMPARE(shownText(status(started)->toolTip()),
             QString("The game shows \"^1ab\" (4 of 35 bytes):\n- black colour codes are removed"));

    // A line too long for the bar ends in an ellipsis; the tooltip holds it all.
    started.typeInto("txtNamestring", "a;b");
    const QString cut = status(started)->text();
    QVERIFY2(cut.startsWith("In game: 13 of 35 bytes - holds") && cut.endsWith(QChar(0x2026)),
             qPrintable(cut));
    QVERIFY(status(started)->fontMetrics().horizontalAdvance(cut) <=
            status(started)->contentsRect().width() - status(started)->indent());
    QVERIFY(shownText(status(started)->toolTip()).endsWith("the game refuses it"));

    QTest::mouseClick(started.list()->viewport(), Qt::LeftButton, {}, started.rowCentre(0));
    QCOMPARE(status(started)->text(), QString("In game: 7 of 35 bytes"));
    QCOMPARE(status(started)->toolTip(), QString());

    started.view->findChild<QAction*>("mnuclearlist")->trigger();
    QCOMPARE(status(started)->text(), QString());
}

void GameNameStatusTest::statusBarLeavesTheRestOfTheWindowInPlace() {
    StartedView started;
    const QWidget* client = started.view->centralWidget();
    QCOMPARE(client->height(), gly::pixelsOfTwips(5985 + 2190));  // the Game View shown
    const QSize empty = started.view->size();
    started.addFrames({"^1a^0b^"}, {"10"});
    QCOMPARE(started.view->size(), empty);
    const QStatusBar* bar = started.view->statusBar();
    QCOMPARE(bar->geometry().top(), client->geometry().bottom() + 1);
    QCOMPARE(bar->geometry().bottom(), started.view->height() - 1);
}

// The start-up note (which glyphs the Game View draws with) is shown before
// the window is; the name's status comes back when it ends.
void GameNameStatusTest::aNoteStandsInTheStatusPlaceFromStartUp() {
    StartedView started;
    QStatusBar* bar = started.view->statusBar();
    QCOMPARE(bar->currentMessage(), QString::fromStdString(started.core.state().gameGlyphsNote));
    QVERIFY(!status(started)->isVisible());
    bar->clearMessage();  // as its time ends
    QVERIFY(status(started)->isVisible());
    started.addFrames({"ab"}, {"10"});
    QCOMPARE(status(started)->text(), QString("In game: 2 of 35 bytes"));
}

void GameNameStatusTest::rowsAreMarkedWhileTheGameWouldChangeThem() {
    StartedView started;
    started.addFrames({"a", "b^", "c"}, {"10", "20", "30"});
    QVERIFY(clean(started, 0));
    QVERIFY(marked(started, 1));
    QCOMPARE(shownText(started.list()->item(1)->toolTip()),
             QString("The game shows \"b\" (1 of 35 bytes):\n- a caret at the end is dropped"));
    QVERIFY(clean(started, 2));
    // Marks take no height: rows are as high as in a list without icons.
    QListWidget plain;
    plain.setFont(started.list()->font());
    plain.addItem("x");
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(started.list()->visualItemRect(started.list()->item(row)).height(),
                 plain.sizeHintForRow(0));
    }

    started.typeInto("txtNamestring", "<b>c      d");
    QVERIFY(marked(started, 2));
    QCOMPARE(shownText(started.list()->item(2)->toolTip()),
             QString("The game shows \"<b>c   d\" (8 of 35 bytes):\n"
                     "- more than three blanks in a row are cut"));
    started.typeInto("txtNamestring", "c");
    QVERIFY(clean(started, 2));
    QVERIFY(marked(started, 1));

    // Deleting the marked frame moves the clean one up into its row.
    QTest::mouseClick(started.list()->viewport(), Qt::LeftButton, {}, started.rowCentre(1));
    started.click("Command1");
    QCOMPARE(started.list()->count(), 2);
    QVERIFY(clean(started, 0));
    QVERIFY(clean(started, 1));
}

void GameNameStatusTest::framesAnEffectMakesAreMarked() {
    StartedView started;
    started.addFrames({"^1ab^0cd"}, {"10"});
    started.click("fxapply");  // scrolls the name out: the last frames lose the black code
    const QListWidget* list = started.list();
    QVERIFY(list->count() > 2);
    QVERIFY(!list->item(list->count() - 1)->text().contains("^8"));
    for (int row = 0; row < list->count(); ++row) {
        const QString entry = list->item(row)->text();
        const bool black = entry.contains("^0") || entry.contains("^8");
        QVERIFY2(black ? marked(started, row) : clean(started, row), qPrintable(entry));
    }
}

void GameNameStatusTest::theChosenGameDecidesTheStatusAndTheMarks() {
    StartedView started;
    const auto entry = [&](const char* name) { return started.view->findChild<QAction*>(name); };
    QVERIFY(entry("mnugame_rtcw")->isChecked());
    started.addFrames({"a^", "^1Hi^0"}, {"10", "20"});
    QVERIFY(marked(started, 0));
    QCOMPARE(status(started)->text(),
             QString("In game: 4 of 35 bytes - black colour codes are removed"));

    entry("mnugame_etlegacy")->trigger();
    QVERIFY(entry("mnugame_etlegacy")->isChecked());
    QVERIFY(!entry("mnugame_rtcw")->isChecked());
    QCOMPARE(status(started)->text(), QString("In game: 6 of 35 bytes"));
    QVERIFY(marked(started, 0));

    entry("mnugame_iortcw")->trigger();  // keeps a caret at the end
    QVERIFY(clean(started, 0));
    QCOMPARE(status(started)->text(),
             QString("In game: 4 of 35 bytes - black colour codes are removed"));
    QVERIFY(started.boxes.texts.isEmpty());
}

QTEST_MAIN(GameNameStatusTest)
#include "game_name_status_test.moc"
