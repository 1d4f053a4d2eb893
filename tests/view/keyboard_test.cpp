// The keyboard through the real window: after every modal box the keys go
// where the window shows the focus and where the core has it; Alt with a
// letter chooses by access key and never types; the access keys are unique;
// Tab walks every control, palette included, and leaves the cells; Space in
// the frame list plays and stops the preview; the list shows the focus.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "started_view.h"

using gly::Control;
using gly::testing::StartedView;

namespace {

QWidget* focused() {
    return QApplication::focusWidget();
}

// A lost focus gives "(none)", so a comparison fails with a readable name and no null pointer is
// followed.
QString focusedName() {
    return focused() ? focused()->objectName() : QString("(none)");
}

// The control of the core that the widget stands for.
Control controlOf(const QString& widget) {
    // Pairs a widget's object name with the core's control. A widget missing here maps to
    // Control::None, so a new control that can take the focus needs a row, or the focus checks
    // will expect None for it.
    static const std::pair<const char*, Control> kControls[] = {
        {"lstframes", Control::lstframes},
        {"txtNamestring", Control::txtNamestring},
        {"txttime", Control::txttime},
        {"cmdAddframe", Control::cmdAddframe},
        {"cmdcopy", Control::cmdcopy},
        {"Command1", Control::Command1},
        {"Combo1", Control::Combo1},
        {"fxvalue", Control::fxvalue},
        {"fxapply", Control::fxapply},
        {"Picture1", Control::Picture1},
        {"cmdplay", Control::cmdplay},
        {"txtfilename", Control::txtfilename},
        {"cboGamePlace", Control::cboGamePlace},
        {"cboGameZoom", Control::cboGameZoom},
    };
    // The palette boxes share one control in the core, so picolor_0 and picolor_7 both give
    // Control::picolor. Which box has the focus can be told by the widget's name alone.
    if (widget.startsWith("picolor_"))
        return Control::picolor;
    for (const auto& [name, control] : kControls) {
        if (widget == QLatin1String(name))
            return control;
    }
    return Control::None;
}

// Waits until the window is active again with no box open, then checks
// that the widget with the focus is `widget` and the core's focus its
// control.
void expectFocusOn(const StartedView& started, const QString& widget) {
    // The QTRY macros keep the event loop running while they wait, since activation and focus may
    // arrive some time after a box closes. A failure here returns from this helper and not from
    // the test, so a test that goes on to type checks currentTestFailed() first.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_VERIFY(started.view->isActiveWindow());
    QTRY_COMPARE(focusedName(), widget);
    // Reached only once the name has matched, so focused() is not null here.
    QVERIFY(focused()->hasFocus());
    QCOMPARE(started.core.state().focus, controlOf(widget));
}

// One frame, current, with "ab" typed into its cells, the cells keeping
// the focus.
void typeIntoTheCells(StartedView& started) {
    started.click("cmdAddframe");
    // The click puts the cursor in the first cell and the focus on the picture around the cells,
    // which is where the keys of the next line go.
    started.click("Label6_0");
    QTest::keyClicks(focused(), "ab");
    QCOMPARE(started.core.state().frames.entries().at(0), std::string(" 1  :- ab"));
}

// Gives null for an unknown name, and the callers use the result unchecked, so a renamed menu
// entry has to be renamed in these tests too.
QAction* action(const StartedView& started, const QString& name) {
    return started.view->findChild<QAction*>(name);
}

// Goes through the file panel: the shortcut opens it, and Return in its name box saves.
void saveAs(const StartedView& started, const QString& name) {
    QTest::keyClick(started.view.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    started.typeInto("txtfilename", name);
    QTest::keyClick(started.find("txtfilename"), Qt::Key_Return);
}

// The letter after the caption's lone '&', upper case; none without one.
QChar accessKeyOf(const QString& caption) {
    // Stops one short of the end, so a trailing '&' with no letter after it counts for nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toUpper();
        // Steps over the second half of "&&", which stands for a plain ampersand. In "Save &&
        // &Quit" the pair is passed over and the next '&' gives Q.
        ++i;
    }
    return {};
}

// Remembers which caption took a key, so that a clash can name both. Keys are compared in upper
// case, so "&File" and "&find" clash on F. Captions without a key, such as a separator's empty
// text, are passed over.
void expectUniqueAccessKeys(const QStringList& captions, const QString& where) {
    QHash<QChar, QString> owners;
    for (const QString& caption : captions) {
        const QChar key = accessKeyOf(caption);
        if (key.isNull())
            continue;
        QVERIFY2(
            !owners.contains(key),
            qPrintable(
                QString("%1: %2 and %3 share the key %4").arg(where, owners[key], caption, key)));
        owners[key] = caption;
    }
}

}  // namespace

// Sends keys and clicks to a real window and compares the focus on the screen with the focus in
// the core. A slot ending in _data runs before its test and supplies the rows that QFETCH reads,
// so column names and types must agree in both.
class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void typingAfterSaveChangesGoesIntoTheFileName_data();
    void typingAfterSaveChangesGoesIntoTheFileName();
    void afterEveryBoxTheKeysGoWhereTheFocusShows_data();
    void afterEveryBoxTheKeysGoWhereTheFocusShows();
    void closingTheFilePanelGivesTheFocusBack();
    void altWithALetterNeverTypes_data();
    void altWithALetterNeverTypes();
    void accessKeysAreUniqueInEveryMenuAndInTheWindow();
    void theSaveChangesBoxHasAccessKeys();
    void tabWalksEveryControlAndLeavesTheCells();
    void theSpaceBarPicksAPaletteColour();
    void spaceInTheFrameListPlaysAndStopsThePreview();
    void theFrameListShowsTheFocus();
};

void KeyboardTest::typingAfterSaveChangesGoesIntoTheFileName_data() {
    // Key and answer travel as plain int and are cast back to their enums in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("quit, save") << int(Qt::Key_Q) << int(QMessageBox::Save);
    // Both rows end in the file panel: saving an untitled frameset needs a name, and loading needs
    // one to open.
    QTest::newRow("load, discard") << int(Qt::Key_O) << int(QMessageBox::Discard);
}

void KeyboardTest::typingAfterSaveChangesGoesIntoTheFileName() {
    QFETCH(int, key);
    QFETCH(int, answer);
    StartedView started;
    typeIntoTheCells(started);
    // Set before the key press, because the box opens and is answered while the key is being
    // handled.
    started.boxes.choice = QMessageBox::StandardButton(answer);
    QTest::keyClick(focused(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(started.boxes.texts, QStringList{"Save changes to Untitled?"});
    QVERIFY(started.find("txtfilename")->isVisible());
    expectFocusOn(started, "txtfilename");
    // Without this stop the letters below would go to whatever widget has the focus, and the later
    // failures would hide the first one.
    if (QTest::currentTestFailed())
        return;

    QTest::keyClicks(focused(), "zz");
    // The frame still reads "ab", so neither letter went into the cells, although they had the
    // focus before the box.
    QCOMPARE(started.core.state().frames.entries().at(0), std::string(" 1  :- ab"));
    QCOMPARE(started.core.state().filePanel.txtfilename, std::string("zz"));
    QCOMPARE(started.find<QLineEdit>("txtfilename")->text(), QString("zz"));
}

void KeyboardTest::afterEveryBoxTheKeysGoWhereTheFocusShows_data() {
    QTest::addColumn<QString>("entry");
    // The rows hold object names of menu actions, which the test triggers directly, so no menu
    // takes the focus on the way.
    QTest::newRow("message") << "mnuabout";
    QTest::newRow("input") << "mnuchangebind";
    QTest::newRow("question, cancelled") << "mnuexit";
    QTest::newRow("file to open") << "mnuimportscript";
    QTest::newRow("file to save") << "mnuexportanimation";
    QTest::newRow("folder") << "mnugamefolder";
}

// The cells have the focus when the box opens; they have it again after it,
// and the next key goes into them.
void KeyboardTest::afterEveryBoxTheKeysGoWhereTheFocusShows() {
    QFETCH(QString, entry);
    StartedView started;
    typeIntoTheCells(started);
    // For the exit entry this answer keeps the window open, so there is still a focus to check.
    started.boxes.choice = QMessageBox::Cancel;
    action(started, entry)->trigger();
    expectFocusOn(started, "Picture1");
    if (QTest::currentTestFailed())
        return;
    QTest::keyClicks(focused(), "c");
    // The "c" lands behind "ab", so the cursor cell has kept its place along with the focus.
    QCOMPARE(started.core.state().frames.entries().at(0), std::string(" 1  :- abc"));
}

void KeyboardTest::closingTheFilePanelGivesTheFocusBack() {
    StartedView started;
    typeIntoTheCells(started);
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    expectFocusOn(started, "txtfilename");
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(!started.find("txtfilename")->isVisible());
    expectFocusOn(started, "Picture1");

    // Saved through the panel, the frameset's keys go on into the cells.
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(focused(), "kept");
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(QFile::exists(started.folder.filePath("kept.gly")));
    expectFocusOn(started, "Picture1");
    QTest::keyClicks(focused(), "c");
    QCOMPARE(started.core.state().frames.entries().at(0), std::string(" 1  :- abc"));

    // Saved over another file: "Cancel" in the box leaves the keys in the
    // name box, "Replace" closes the panel and gives them back to the cells.
    QFile taken(started.folder.filePath("taken.gly"));
    // An empty file is enough: its existence is what makes the save ask.
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(focused(), "taken");
    started.boxes.choice = QMessageBox::Cancel;
    QTest::keyClick(focused(), Qt::Key_Return);
    expectFocusOn(started, "txtfilename");
    started.boxes.choice = QMessageBox::Yes;
    QTest::keyClick(focused(), Qt::Key_Return);
    // One question for each Return on the taken name. The earlier save to kept.gly asked nothing.
    QCOMPARE(started.boxes.texts.size(), 2);
    expectFocusOn(started, "Picture1");
    QTest::keyClicks(focused(), "d");
    QCOMPARE(started.core.state().frames.entries().at(0), std::string(" 1  :- abcd"));
}

void KeyboardTest::altWithALetterNeverTypes_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("cells") << "Picture1";
    QTest::newRow("name field") << "txtNamestring";
    QTest::newRow("time field") << "txttime";
}

void KeyboardTest::altWithALetterNeverTypes() {
    QFETCH(QString, box);
    StartedView started;
    typeIntoTheCells(started);
    // The picture gets the focus through a click on one of its cells, while the two fields are
    // clicked themselves.
    if (box == "Picture1")
        started.click("Label6_2");
    else
        QTest::mouseClick(started.find(box), Qt::LeftButton);
    QTRY_COMPARE(focusedName(), box);
    // Taken after the click and before the Alt keys, so a difference below can come from those
    // keys alone.
    const std::string name = started.core.state().txtNamestring.get();
    const std::string time = started.core.state().txttime.get();
    for (const Qt::Key letter : {Qt::Key_Z, Qt::Key_K, Qt::Key_Q, Qt::Key_J})
        QTest::keyClick(focused(), letter, Qt::AltModifier);
    QCOMPARE(started.core.state().txtNamestring.get(), name);
    QCOMPARE(started.core.state().txttime.get(), time);
    // Still one frame, so none of the four letters set off a button that adds or copies.
    QCOMPARE(started.list()->count(), 1);

    // Alt+A is the Add button's access key: it adds (as the button shows
    // itself pressed for a moment), and types nothing.
    QTest::keyClick(focused(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(started.list()->count(), 2);
    QCOMPARE(started.core.state().frames.entries().at(0), std::string(" 1  :- ab"));
}

void KeyboardTest::accessKeysAreUniqueInEveryMenuAndInTheWindow() {
    StartedView started;
    started.addFrames({"a"}, {"50"});
    saveAs(started, "kept");  // an entry in Recent Framesets
    // The file panel's buttons are made as it first opens.
    QTest::keyClick(started.view.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Makes sure that the panel has been built, since the search for buttons further down would
    // otherwise miss its buttons without a word.
    QVERIFY(started.find("cmdopen"));

    // The search goes down through submenus too. Each menu is checked by itself, because two menus
    // may use the same letter without a clash.
    const QList<QMenu*> menus = started.view->menuBar()->findChildren<QMenu*>();
    // Guards against an empty search, with which the loop below would pass without checking
    // anything.
    QVERIFY(menus.size() >= 6);
    for (QMenu* menu : menus) {
        QStringList captions;
        for (QAction* entry : menu->actions()) captions << entry->text();
        expectUniqueAccessKeys(captions, menu->title());
    }
    // Menu titles and buttons are pooled, because both answer to Alt with a letter in the same
    // window.
    QStringList window;
    for (QAction* title : started.view->menuBar()->actions()) window << title->text();
    for (QPushButton* button : started.view->findChildren<QPushButton*>()) {
        // A button must have an access key at all. A missing one would be skipped by the
        // uniqueness check.
        QVERIFY2(!accessKeyOf(button->text()).isNull(), qPrintable(button->text()));
        window << button->text();
    }
    expectUniqueAccessKeys(window, "the window");
}

void KeyboardTest::theSaveChangesBoxHasAccessKeys() {
    StartedView started;
    // The added frame is unsaved work, without which leaving would ask nothing.
    started.click("cmdAddframe");
    QStringList buttons;
    started.boxes.choice = QMessageBox::Cancel;
    // Reads the captions while the box is open, since its buttons are gone once it has closed.
    started.boxes.whileOpen = [&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) buttons << button->text();
    };
    action(started, "mnuexit")->trigger();
    // Sorted, so the check does not depend on the order in which the box lists its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"&Cancel", "&Discard", "&Save"}));
}

void KeyboardTest::tabWalksEveryControlAndLeavesTheCells() {
    StartedView started;
    typeIntoTheCells(started);
    // Tab leaves the cells for the next control, and Backtab comes back to them. A second Backtab
    // reaches the last palette box, so the cells hold the focus in neither direction.
    QTest::keyClick(focused(), Qt::Key_Tab);
    expectFocusOn(started, "cmdplay");
    QTest::keyClick(focused(), Qt::Key_Backtab);
    expectFocusOn(started, "Picture1");
    QTest::keyClick(focused(), Qt::Key_Backtab);
    expectFocusOn(started, "picolor_7");

    QStringList walked;
    // Starts the walk in the frame list, so the first Tab is expected to reach the name field.
    QTest::mouseClick(started.list()->viewport(), Qt::LeftButton, {}, started.rowCentre(0));
    // In Tab order from the control after the list. The walk comes back to lstframes as the 21st
    // stop and goes one further to txtNamestring, which shows that the order closes into a ring.
    const QStringList everyControl{
        "txtNamestring", "txttime",     "cmdAddframe", "cmdcopy",      "Command1",  "Combo1",
        "fxvalue",       "fxapply",     "picolor_0",   "picolor_1",    "picolor_2", "picolor_3",
        "picolor_4",     "picolor_5",   "picolor_6",   "picolor_7",    "Picture1",  "cmdplay",
        "cboGamePlace",  "cboGameZoom", "lstframes",   "txtNamestring"};
    for (qsizetype i = 0; i < everyControl.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        // Checked at every stop, so a control that takes the focus on the screen without telling
        // the core fails here.
        QCOMPARE(started.core.state().focus, controlOf(focusedName()));
        walked << focusedName();
    }
    QCOMPARE(walked, everyControl);
}

void KeyboardTest::theSpaceBarPicksAPaletteColour() {
    StartedView started;
    typeIntoTheCells(started);
    // Puts the cursor in cell 1, whose colour is checked at the end. The cursor cell must outlast
    // the trip through the palette.
    started.click("Label6_1");
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    expectFocusOn(started, "picolor_6");
    // The picture of box 7 is taken while box 6 has the focus, and again after Tab moves to box 7.
    // A difference is the focus mark.
    const QImage unfocused = started.find("picolor_7")->grab().toImage();
    QTest::keyClick(focused(), Qt::Key_Tab);
    QVERIFY2(started.find("picolor_7")->grab().toImage() != unfocused, "no focus mark");
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(started.core.state().colpreview, 7);
    // Box 7 gives colour 7, both to the preview and to the cell under the cursor. The focus then
    // returns to the cells, ready for typing.
    QCOMPARE(started.core.state().cellColour[1], 7);
    expectFocusOn(started, "Picture1");
}

void KeyboardTest::spaceInTheFrameListPlaysAndStopsThePreview() {
    StartedView started;
    // Each frame shows for over a minute: no tick comes during the test.
    started.addFrames({"a", "b", "c"}, {"13000", "13000", "13000"});
    auto* play = started.find<QPushButton>("cmdplay");
    QTest::mouseClick(started.list()->viewport(), Qt::LeftButton, {}, started.rowCentre(1));
    QTest::keyClick(focused(), Qt::Key_Space);
    // Playing starts at frame 0, although the second row was clicked.
    QCOMPARE(started.core.state().playIndex, 0);
    QCOMPARE(play->text(), QString("&Play"));  // once through, Play starts again
    // Looping is switched on while the preview runs, and the button turns to Stop at once.
    action(started, "mnuloop")->trigger();
    QCOMPARE(play->text(), QString("&Stop"));
    expectFocusOn(started, "lstframes");
    QTest::keyClick(focused(), Qt::Key_Space);
    // An index of -1 means that nothing is playing.
    QCOMPARE(started.core.state().playIndex, -1);
    QCOMPARE(play->text(), QString("&Play"));
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(started.core.state().playIndex, 0);
    QCOMPARE(play->text(), QString("&Stop"));
}

// Empty or not, the list reached by Tab marks itself focused.
void KeyboardTest::theFrameListShowsTheFocus() {
    StartedView started;
    // Takes the focus away from the list, pictures it, walks back by Tab and pictures it again.
    // The rows stay the same between the two pictures, so a difference comes from the focus. It
    // answers with a bool, because the plain return inside QVERIFY does not fit a lambda that
    // returns a value.
    const auto looksFocused = [&] {
        QTest::mouseClick(started.find("Picture1"), Qt::LeftButton);
        const QImage unfocused = started.list()->grab().toImage();
        for (const char* passed : {"cmdplay", "cboGamePlace", "cboGameZoom", "lstframes"}) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            // A wrong stop on the way fails the check, since the list would not then have been
            // reached by the expected Tabs.
            if (focusedName() != passed)
                return false;
        }
        return started.list()->grab().toImage() != unfocused;
    };
    QVERIFY(looksFocused());
    started.addFrames({"a", "b"}, {"50", "50"});
    QVERIFY(looksFocused());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
