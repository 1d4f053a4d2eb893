// The window on a screen too short for it: twice the size on a screen 800
// pixels high. It opens fitting the screen, the frame list gives its share
// of the height, and the rest scrolls, so the cells and Play stay in reach.

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "started_view.h"

using gly::testing::StartedView;

class SmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void theWindowFitsTheScreenAndTheFrameListGivesFirst();
    void theControlsBelowAreReachedByScrollingAndByTab();
};

namespace {

QRect shownPart(const QScrollArea& area, const QWidget& widget) {
    return QRect(widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size());
}

QScrollArea* scroller(const StartedView& started) {
    return started.view->findChild<QScrollArea*>();
}

}  // namespace

void SmallScreenTest::theWindowFitsTheScreenAndTheFrameListGivesFirst() {
    StartedView started;
    const QRect screen = started.view->screen()->availableGeometry();
    QCOMPARE(screen.height(), 400);  // 800 pixels at twice the size
    QVERIFY2(started.view->frameGeometry().height() <= screen.height(),
             qPrintable(QString::number(started.view->frameGeometry().height())));
    const int give = gly::kFrameListGive / gly::kTwipsPerPixel;
    QCOMPARE(started.list()->height(), 172 - give);
    QCOMPARE(started.find("txtNamestring")->y(), 198 - give);
    QCOMPARE(started.find("Combo1")->y(), 141 - give);  // the effects rise with the list
    QVERIFY(scroller(started)->verticalScrollBar()->isVisible());
    QVERIFY(!scroller(started)->horizontalScrollBar()->isVisible());
}

void SmallScreenTest::theControlsBelowAreReachedByScrollingAndByTab() {
    StartedView started;
    QScrollArea* area = scroller(started);
    QWidget* play = started.find("cmdplay");
    const QRect viewport = area->viewport()->rect();
    QVERIFY(!viewport.contains(shownPart(*area, *play)));
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(viewport.contains(shownPart(*area, *play)));
    QVERIFY(viewport.contains(shownPart(*area, *started.find("Label6_15"))));

    bar->setValue(0);
    started.click("cmdAddframe");
    started.click("Label6_0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play);
    QVERIFY(viewport.contains(shownPart(*area, *play)));
}

// Twice the size on a screen of 1280 by 800 pixels.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 800,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "small_screen_test.moc"
