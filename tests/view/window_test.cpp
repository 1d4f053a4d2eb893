// The window comes up with its controls, and the menu shortcuts reach their
// menu entries.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include "started_view.h"

namespace {

// Takes every shortcut key for the text box, as a line edit does with the
// keys of its editing bindings (Ctrl+E is "end of line" on X11 desktops).
class KeepsShortcutKeys : public QObject {
  protected:
    // Accepting a ShortcutOverride tells Qt that the focused widget wants the key as ordinary
    // input, so no shortcut fires for it. Returning false lets the event travel on to the box as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return false;
    }
};

}  // namespace

using gly::testing::StartedView;

// Each slot starts a window of its own, and a slot with a partner ending in _data runs once for
// each row of that partner's table, with a new window each time. A row therefore cannot disturb
// the next.
class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void startsWithTheControlsAtRest();
    void controlsHaveTheirCaptionsAndPlaces_data();
    void controlsHaveTheirCaptionsAndPlaces();
    void paletteBoxesShowThePaletteInIndexOrder();
    void shortcutsTriggerTheirMenuEntries_data();
    void shortcutsTriggerTheirMenuEntries();
    void menusHoldTheirEntries();
};

void WindowTest::startsWithTheControlsAtRest() {
    StartedView started;
    QCOMPARE(started.view->windowTitle(), QString("Glyphane v0.23b - Untitled"));
    // The width is written in twips, 15 to a pixel: 5235 / 15 is 349 pixels.
    QCOMPARE(started.view->width(), 5235 / 15);
    QVERIFY(!started.view->windowIcon().pixmap(32).isNull());
    // This is the size of the picture itself, not of the label that shows it, which is 343 by 118
    // in the table of places below.
    QCOMPARE(started.find<QLabel>("Picture1")->pixmap().size(), QSize(384, 91));

    auto* effects = started.find<QComboBox>("Combo1");
    QVERIFY(effects);
    const QStringList expected = {"Right scroll on", "Right scroll off", "Left scroll on",
                                  "Left scroll off", "Left colour loop", "Right colour loop",
                                  "Reintegrate",     "Disintegrate"};
    // The entries are gathered first so that one comparison covers their number, order and
    // wording.
    QStringList shown;
    for (int i = 0; i < effects->count(); ++i) shown << effects->itemText(i);
    QCOMPARE(shown, expected);
    QCOMPARE(effects->currentText(), QString("Right scroll on"));
    QCOMPARE(started.find<QLineEdit>("fxvalue")->text(), QString("5"));
    QCOMPARE(started.find<QLabel>("fxlabel")->text(), QString("Speed"));
    QCOMPARE(started.find<QLineEdit>("txtNamestring")->text(), QString());
    QCOMPARE(started.find<QLineEdit>("txttime")->text(), QString());
    QCOMPARE(started.list()->count(), 0);
    QCOMPARE(started.find<QLabel>("lblPreview")->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    for (int i = 0; i < 16; ++i) {
        auto* cell = started.find<QLabel>(QString("Label6_%1").arg(i));
        QVERIFY2(cell, qPrintable(QString("cell %1").arg(i)));
        // The index property has to agree with the number in the object's name, so that Label6_7
        // carries 7.
        QCOMPARE(cell->property("index").toInt(), i);
        QCOMPARE(cell->text(), QString());
        QCOMPARE(cell->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    // The colour preview shows its colour as a background, hence the Window role, where the cells'
    // white is a text colour.
    QCOMPARE(started.find("colpreview")->palette().color(QPalette::Window), QColor(Qt::white));
}

// An empty caption means that the text is not compared for that row, unless the control is a
// button or a group box.
void WindowTest::controlsHaveTheirCaptionsAndPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");  // pixels inside the container

    QTest::newRow("frame list") << "frmframes"
                                << "Frame List" << QRect(9, 15, 323, 233);
    QTest::newRow("list") << "lstframes"
                          << "" << QRect(6, 18, 186, 172);
    QTest::newRow("name field") << "txtNamestring"
                                << "" << QRect(6, 198, 187, 25);
    QTest::newRow("time") << "txttime"
                          << "" << QRect(201, 36, 31, 19);
    QTest::newRow("add") << "cmdAddframe"
                         << "Add" << QRect(267, 21, 46, 25);
    QTest::newRow("copy") << "cmdcopy"
                          << "Copy" << QRect(267, 45, 46, 25);
    QTest::newRow("delete") << "Command1"
                            << "Del" << QRect(267, 72, 46, 25);
    QTest::newRow("fx value") << "fxvalue"
                              << "" << QRect(273, 171, 37, 22);
    QTest::newRow("apply") << "fxapply"
                           << "Apply" << QRect(270, 201, 46, 25);
    QTest::newRow("colour") << "Frame4"
                            << "Colour" << QRect(99, 249, 58, 49);
    QTest::newRow("preview box") << "colpreview"
                                 << "" << QRect(3, 15, 49, 28);
    // The picture starts outside its container, 6 pixels to the left and 3 above, so its 343
    // pixels of width run from -6 to 336.
    QTest::newRow("picture") << "Picture1"
                             << "" << QRect(-6, -3, 343, 118);
    QTest::newRow("first cell") << "Label6_0"
                                << "" << QRect(21, 51, 16, 19);
    // The last cell is 3 pixels wider than the first. Their left edges lie 180 pixels apart, an
    // average step of 12 over the 15 steps between them.
    QTest::newRow("last cell") << "Label6_15"
                               << "" << QRect(201, 51, 19, 19);
    QTest::newRow("preview label") << "lblPreview"
                                   << "PREVIEW" << QRect(246, 9, 64, 19);
    QTest::newRow("play") << "cmdplay"
                          << "Play" << QRect(246, 51, 64, 19);
}

void WindowTest::controlsHaveTheirCaptionsAndPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    StartedView started;
    QWidget* widget = started.find(name);
    // Without this check a missing control would be dereferenced on the next line; QVERIFY leaves
    // the function and fails just this row.
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The caption as it is, with its access key marked.
        QCOMPARE(QString(button->text()).remove('&'), caption);
        QVERIFY(button->text().contains('&'));
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !caption.isEmpty()) {
        QCOMPARE(label->text(), caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QCOMPARE(group->title(), caption);
    }
}

void WindowTest::paletteBoxesShowThePaletteInIndexOrder() {
    StartedView started;
    // The position in this list is the colour's index, so picolor_3 must be blue.
    const QList<QColor> palette = {Qt::red,  Qt::green,   Qt::yellow, Qt::blue,
                                   Qt::cyan, Qt::magenta, Qt::white,  Qt::black};
    for (int i = 0; i < 8; ++i) {
        QWidget* box = started.find(QString("picolor_%1").arg(i));
        QVERIFY(box);
        QCOMPARE(box->palette().color(QPalette::Window), palette[i]);
        // TabFocus lets the Tab key reach a box, while a click on it leaves the focus where it
        // was.
        QCOMPARE(box->focusPolicy(), Qt::TabFocus);
    }
}

void WindowTest::shortcutsTriggerTheirMenuEntries_data() {
    QTest::addColumn<QString>("action");
    // The key is stored as a plain int and cast back to Qt::Key where it is pressed.
    QTest::addColumn<int>("key");
    QTest::newRow("load") << "mnufileload" << int(Qt::Key_O);
    QTest::newRow("save") << "mnufilesave" << int(Qt::Key_S);
    QTest::newRow("export") << "mnufileexport" << int(Qt::Key_E);
    QTest::newRow("import") << "mnuimportscript" << int(Qt::Key_I);
}

void WindowTest::shortcutsTriggerTheirMenuEntries() {
    QFETCH(QString, action);
    QFETCH(int, key);
    StartedView started;
    auto* entry = started.view->findChild<QAction*>(action);
    QVERIFY(entry);
    // The spy counts over the whole test: one press on the window itself, then one in each of the
    // three text boxes, makes the 4 expected at the end.
    QSignalSpy triggered(entry, &QAction::triggered);
    QTest::keyClick(started.view.get(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    // Text boxes keep keys such as Ctrl+E for themselves; the menus win.
    started.click("cmdAddframe");
    // Declared after the window, so it is destroyed first. Qt drops a destroyed filter from the
    // boxes by itself.
    KeepsShortcutKeys keeps;
    for (const char* name : {"txtNamestring", "txttime", "fxvalue"}) {
        auto* box = started.find<QLineEdit>(name);
        box->installEventFilter(&keeps);
        // The previous press may have opened a dialog, which the window's helper closes from its
        // timer. The next key has to wait until it is gone, the window is active again and the box
        // really holds the focus, since shortcuts work only in the active window.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        started.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(started.view.get()));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key(key), Qt::ControlModifier);
    }
    QCOMPARE(triggered.count(), 4);
}

void WindowTest::menusHoldTheirEntries() {
    StartedView started;
    // A missing entry gives the text "missing", so it shows up as a failed comparison that can be
    // read and not as a crash on a null pointer.
    const auto captionOf = [&](const char* name) {
        auto* action = started.view->findChild<QAction*>(name);
        return action ? action->text() : QString("missing");
    };
    QCOMPARE(captionOf("mnuclearlist"), QString("&Clear List"));
    QCOMPARE(captionOf("mnufileload"), QString("&Load Frameset"));
    QCOMPARE(captionOf("mnufilesave"), QString("&Save Frameset"));
    QCOMPARE(captionOf("mnufilesaveas"), QString("Save Frameset &As\u2026"));
    QCOMPARE(captionOf("mnufileexport"), QString("&Export Script"));
    QCOMPARE(captionOf("mnuimportscript"), QString("&Import Script\u2026"));
    QCOMPARE(captionOf("mnuexportanimation"), QString("Export Ani&mation\u2026"));
    QCOMPARE(captionOf("mnuexit"), QString("E&xit"));
    QCOMPARE(captionOf("mnuundo"), QString("&Undo"));
    QCOMPARE(captionOf("mnuredo"), QString("&Redo"));
    // In a menu Qt shows what follows the tab in the shortcut column, so Del is displayed beside
    // the entry and is not part of its caption.
    QCOMPARE(captionOf("mnudeleteselected"), QString("&Delete Selected Frames\tDel"));
    QCOMPARE(captionOf("mnuchangebind"), QString("Change &Bind"));
    // The ampersands in the titles set the access keys, so Alt+F opens the File menu.
    QCOMPARE(started.view->findChild<QMenu*>("mnufile")->title(), QString("&File"));
    QCOMPARE(started.view->findChild<QMenu*>("mnuedit")->title(), QString("&Edit"));
    QCOMPARE(started.view->findChild<QMenu*>("mnuoptions")->title(), QString("&Options"));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
