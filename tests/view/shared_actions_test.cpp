// The shared list of user actions done through the Qt window saves and
// exports the bytes the Win32 window's test expects too.

#include <QAction>
#include <QComboBox>
#include <QtTest>

#include "../view_actions.h"
#include "started_view.h"

namespace gly::testing {

// Replays a script of user actions on one started window, then compares the files it leaves behind
// with expected ones byte for byte. The test reads the actions from a text file and hands them in
// order to a dispatcher, which turns each verb into mouse, key or menu events on the named
// control. All actions share one window, so each starts from the state and focus the previous one
// left. The dispatcher is not a slot, so Qt Test does not run it as a test of its own.
class SharedActionsTest : public QObject {
    Q_OBJECT

  private slots:
    void theSharedActionsSaveAndExportTheExpectedBytes();

  private:
    void perform(StartedView& started, const ViewAction& action);
};

namespace {

// A file that cannot be opened reads the same as an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void SharedActionsTest::perform(StartedView& started, const ViewAction& action) {
    // An action may come without words, and text() is then not asked for.
    const QString text = QString::fromStdString(action.words.empty() ? "" : action.text());
    if (action.verb == "click") {
        started.click(text);
    } else if (action.verb == "cell") {
        started.click(QString("Label6_%1").arg(action.number()));
    } else if (action.verb == "type") {
        // The keys go to whatever has the focus, so an earlier action has to have put it in the
        // right control.
        QTest::keyClicks(QApplication::focusWidget(), text);
    } else if (action.verb == "colour") {
        started.click(QString("picolor_%1").arg(action.number()));
    } else if (action.verb == "effect") {
        auto* effects = started.find<QComboBox>("Combo1");
        QTest::mouseClick(effects, Qt::LeftButton);
        // The popup opened by the click is closed again and the choice is made in code.
        // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so the
        // signal is sent by hand.
        effects->hidePopup();
        effects->setCurrentIndex(action.number());
        emit effects->activated(action.number());
    } else if (action.verb == "fxvalue") {
        started.typeInto("fxvalue", text);
    } else if (action.verb == "time") {
        started.typeInto("txttime", text);
    } else if (action.verb == "drag") {
        // Scrolled first, as the user would, so that the first row shows.
        started.list()->scrollToItem(
            started.list()->item(std::min(action.number(0), action.number(1))),
            QAbstractItemView::PositionAtTop);
        // Row positions are in the viewport's coordinates, so the mouse events go there and not to
        // the list itself.
        QWidget* rows = started.list()->viewport();
        QTest::mousePress(rows, Qt::LeftButton, {}, started.rowCentre(action.number(0)));
        QTest::mouseMove(rows, started.rowCentre(action.number(1)));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, started.rowCentre(action.number(1)));
    } else if (action.verb == "menu") {
        started.view->findChild<QAction*>(text)->trigger();
    } else if (action.verb == "filename") {
        started.typeInto("txtfilename", text);
    } else {
        QFAIL(qPrintable("unknown action " + QString::fromStdString(action.verb)));
    }
}

void SharedActionsTest::theSharedActionsSaveAndExportTheExpectedBytes() {
    StartedView started;
    for (const ViewAction& action : readViewActions(GLYPHANE_TEST_DATA "/view_actions.txt"))
        perform(started, action);
    const QString data = QStringLiteral(GLYPHANE_TEST_DATA);
    QCOMPARE(fileBytes(started.folder.filePath("session.gly")),
             fileBytes(data + "/view_actions.gly"));
    QCOMPARE(fileBytes(started.folder.filePath("game/name.cfg")),
             fileBytes(data + "/view_actions.cfg"));
    // The recording process only counts requests to exit, so zero means that no action asked to
    // end the program.
    QCOMPARE(started.process.exits, 0);
}

}  // namespace gly::testing

QTEST_MAIN(gly::testing::SharedActionsTest)
#include "shared_actions_test.moc"
