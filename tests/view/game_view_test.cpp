// View > Game View: the panel under the scoreboard draws the current
// frame's name with the glyphs of the game folder's pack, pixel for pixel
// as the core draws it, in each place and at each zoom; the status bar
// tells the scoreboard's cut, and the window follows the panel's showing.

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>

#include "app/ui/layout.h"
#include "pack_helpers.h"
#include "started_view.h"

using gly::testing::StartedView;

namespace {

// The made-up glyph picture: 128 x 128, cells of 8 x 8, every cell clear
// but 'A' and 'B', each filled with its own opaque colour.
constexpr int kGlyphSide = 128;
// The picture holds 16 x 16 cells, one for each byte value: the byte's high four bits give the
// row, its low four the column. 'A' is 65, so it lies in row 4, column 1, at pixels 8 to 15 across
// and 32 to 39 down.
constexpr int kCellSide = kGlyphSide / 16;
constexpr gly::Rgb kGlyphA = 0xC82814, kGlyphB = 0x28C850;

// The result 0 stands for a clear cell; callers use it to skip every byte but 'A' and 'B'.
gly::Rgb texelOf(unsigned char byte) {
    return byte == 'A' ? kGlyphA : byte == 'B' ? kGlyphB : 0;
}

std::string glyphPicture() {
    // Starts out as zeros, alpha included, so the cells skipped below stay fully transparent.
    std::vector<unsigned char> rgba(static_cast<size_t>(kGlyphSide) * kGlyphSide * 4, 0);
    for (int y = 0; y < kGlyphSide; ++y) {
        for (int x = 0; x < kGlyphSide; ++x) {
            // The reverse of the cell layout: the pixel at 10,35 is in column 1 and row 4, which
            // gives 16 * 4 + 1 = 65, 'A'.
            const gly::Rgb texel =
                texelOf(static_cast<unsigned char>(16 * (y / kCellSide) + x / kCellSide));
            if (texel == 0)
                continue;
            unsigned char* pixel = &rgba[(static_cast<size_t>(y) * kGlyphSide + x) * 4];
            pixel[0] = texel >> 16 & 0xFF;
            pixel[1] = texel >> 8 & 0xFF;
            pixel[2] = texel & 0xFF;
            pixel[3] = 255;
        }
    }
    return gly::testing::tgaBytes(kGlyphSide, kGlyphSide, rgba);
}

// Must return nothing, because QVERIFY leaves the function with a plain return. A failed open is
// recorded as a failure but ends only this helper, not the test that called it.
void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The archive is built in memory, so one test can write it whole and another can cut it short
// before writing.
std::string packBytes() {
    return gly::testing::zipBytes(
        {{std::string(gly::kGlyphPictureEntry) + ".tga", glyphPicture()}});
}

// The game folder with the game file and pak0.pk3 holding the glyph picture.
void withPack(const QDir& game) {
    // This archive holds no glyph picture, so the glyphs and the note about them can come only
    // from pak0.pk3.
    writeFile(game.filePath("sp_pak2.pk3"), gly::testing::zipBytes({{"readme.txt", "game"}}));
    writeFile(game.filePath("pak0.pk3"), packBytes());
}

// An opaque glyph texel multiplied by the text's colour, as the game draws it.
gly::Rgb lit(gly::Rgb texel, gly::Rgb colour) {
    gly::Rgb out = 0;
    // Works on red, green and blue apart, and the division rounds down: a texel's 200 under a
    // colour's 128 gives 200 * 128 / 255 = 100. Under white, 255, a texel keeps its value.
    for (const int shift : {16, 8, 0})
        out |= ((texel >> shift & 0xFF) * (colour >> shift & 0xFF) / 255) << shift;
    return out;
}

// Renders the widget itself rather than reading the core's picture, so the comparisons cover the
// painting too.
QImage shownPicture(const StartedView& started) {
    return started.find("picGameView")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// QImage::pixel sets the alpha bits as well; they are masked off because the expected colours have
// none.
gly::Rgb shownAt(const QImage& shown, int x, int y) {
    return shown.pixel(x, y) & 0xFFFFFF;
}

// Chooses the list's entry as the user does with the keyboard.
void choose(const StartedView& started, const QString& list, int index) {
    auto* box = started.find<QComboBox>(list);
    // The keys are meant for the focused list, and a test also checks that the core learns of this
    // focus. Home first makes the count of Down presses independent of the entry chosen before.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
}

// The widget shows the core's picture at 1:1 from its top left, cut at its
// edges.
bool showsTheCoresPicture(const StartedView& started) {
    const QImage shown = shownPicture(started);
    const gly::GamePicture& picture = started.core.gameViewPicture();
    // Only the area common to both is compared, as the picture may be larger or smaller than the
    // widget. The first difference is reported with its place and ends the search.
    for (int y = 0; y < std::min(shown.height(), picture.height); ++y) {
        for (int x = 0; x < std::min(shown.width(), picture.width); ++x) {
            if (shownAt(shown, x, y) != (picture.at(x, y) & 0xFFFFFF)) {
                qWarning("the pixel at %d,%d differs from the core's", x, y);
                return false;
            }
        }
    }
    return true;
}

// Checks every 'A' and 'B' the widget shows: the pack's texel times the
// glyph's colour, at the glyph's place in the core's line times the zoom.
// Returns how many it checked, or -1 where one differs.
int glyphsInThePacksColours(const StartedView& started) {
    const QImage shown = shownPicture(started);
    const gly::GameTextLine line = started.core.gameViewLine();
    const int zoom = started.core.state().gameZoom;
    int checked = 0;
    for (const gly::GameGlyph& glyph : line.glyphs) {
        const gly::Rgb texel = texelOf(glyph.byte);
        // This is the middle of the glyph's box, where the pack's solid cells give a plain colour.
        // Doubling first puts off the halving to the end, so half pixels survive the zoom: x 10,
        // width 5 and zoom 3 give 25 * 3 / 2 = 37, while halving first would give 12 * 3 = 36.
        const int x = (glyph.x * 2 + line.boxWidth) * zoom / 2;
        const int y = (glyph.y * 2 + line.boxHeight) * zoom / 2;
        // Glyphs without a colour of their own, and those whose middle lies beyond the widget's
        // right or bottom edge, are not counted. The result can therefore be 0 without any
        // mismatch, which is why callers compare it with the number of letters they expect.
        if (texel == 0 || x >= shown.width() || y >= shown.height())
            continue;
        const gly::Rgb expected = lit(texel, glyph.colour);
        if (shownAt(shown, x, y) != expected) {
            qWarning("glyph %c at %d,%d shows %06x, not %06x", glyph.byte, x, y,
                     shownAt(shown, x, y), expected);
            return -1;
        }
        ++checked;
    }
    return checked;
}

// Whether the shown picture holds the colour anywhere.
bool showsColour(const StartedView& started, gly::Rgb colour) {
    const QImage shown = shownPicture(started);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shownAt(shown, x, y) == colour)
                return true;
    return false;
}

}  // namespace

// The tests compare three things: the widget's pixels, the picture the core made, and the line of
// glyphs with their places and colours that the core reports. Matching the first two shows that
// the painting is right; checking the glyphs' colours shows that the picture holds the pack's
// glyphs and not just something equally wrong in both.
class GameViewTest : public QObject {
    Q_OBJECT
  private slots:
    void drawsTheNameWithThePacksGlyphsInEachPlace();
    void theZoomSizesThePicture();
    void theScoreboardsCutIsMarkedAndTold();
    void theStandInIsUsedAndToldWithoutAUsablePack_data();
    void theStandInIsUsedAndToldWithoutAUsablePack();
    void theMenuHidesAndShowsThePanel();
    void theListsLabelsAreLevelWithThem();
    void playDrawsEachFrameInTurn();
};

void GameViewTest::drawsTheNameWithThePacksGlyphsInEachPlace() {
    StartedView started(withPack);
    QCOMPARE(started.find<QLabel>("lblGameGlyphs")->text(), QString("Glyphs from pak0.pk3."));
    QCOMPARE(started.view->statusBar()->currentMessage(), QString("Glyphs from pak0.pk3."));
    started.addFrames({"^1AB^7BA"}, {"50"});
    auto* places = started.find<QComboBox>("cboGamePlace");
    QCOMPARE(places->count(), 4);
    for (int place = 0; place < 4; ++place) {
        choose(started, "cboGamePlace", place);
        const QString title = places->itemText(place);
        // The list's entries must stand in the same order as kGamePlaces, since the entry's index
        // alone picks the place.
        QCOMPARE(started.core.state().gamePlace, gly::kGamePlaces[place]);
        QCOMPARE(places->currentIndex(), place);
        QCOMPARE(started.core.state().focus, gly::Control::cboGamePlace);
        QVERIFY2(showsTheCoresPicture(started), qPrintable(title));
        // The name has four letters, and its colour codes draw nothing, so at least four glyphs
        // must have been checked.
        QVERIFY2(glyphsInThePacksColours(started) >= 4, qPrintable(title));
    }
}

void GameViewTest::theZoomSizesThePicture() {
    StartedView started(withPack);
    started.addFrames({"^2BAB"}, {"50"});
    choose(started, "cboGamePlace", 3);  // the crosshair
    // The line is measured in unzoomed units and does not depend on the zoom, so it is taken once
    // and multiplied in each round.
    const gly::GameTextLine line = started.core.gameViewLine();
    auto* zooms = started.find<QComboBox>("cboGameZoom");
    QCOMPARE(zooms->currentText(), QString("2x"));
    for (int index = 0; index < 3; ++index) {
        choose(started, "cboGameZoom", index);
        const int zoom = gly::kGameZooms[index];
        QCOMPARE(started.core.state().gameZoom, zoom);
        QCOMPARE(started.core.gameViewPicture().width, line.width * zoom);
        QCOMPARE(started.core.gameViewPicture().height, line.height * zoom);
        QVERIFY(showsTheCoresPicture(started));
        // Exactly three: all the letters of "BAB" must fit in the widget even at the largest zoom,
        // and none may be left out of the check.
        QCOMPARE(glyphsInThePacksColours(started), 3);
        // Below the picture the widget shows none of it.
        const QImage shown = shownPicture(started);
        // There is something below the picture only where the widget is taller than it. The first
        // row past the picture is then compared with the picture's own top row.
        if (line.height * zoom < shown.height())
            QVERIFY(shownAt(shown, 1, line.height * zoom) != shownAt(shown, 1, 0));
    }
}

void GameViewTest::theScoreboardsCutIsMarkedAndTold() {
    StartedView started(withPack);
    auto* cut = started.find<QLabel>("gameCutStatus");
    // Twenty letters, with the colour codes not counted. Three are dropped, so 17 are left: all
    // ten of 'A' and seven of 'B'.
    started.addFrames({"^1" + QString(10, 'A') + "^4" + QString(10, 'B')}, {"50"});
    const gly::GameTextLine line = started.core.gameViewLine();
    QCOMPARE(line.dropped, 3);
    QVERIFY(line.cutX > 0);
    QVERIFY(showsTheCoresPicture(started));
    QVERIFY(glyphsInThePacksColours(started) >= 17);
    const QImage shown = shownPicture(started);
    const int zoom = started.core.state().gameZoom;
    QCOMPARE(shownAt(shown, line.cutX * zoom, 0), gly::kCutMark);
    // The far corner of a mark one unit wide and two high. At zoom 2 that is one pixel right of
    // the first sample and in row 3, so a mark drawn without the zoom would fail here.
    QCOMPARE(shownAt(shown, line.cutX * zoom + zoom - 1, 2 * zoom - 1), gly::kCutMark);
    QVERIFY(cut->isVisible());
    QCOMPARE(cut->text(), QString("The scoreboard row drops 3 characters."));
    QVERIFY2(cut->geometry().left() > started.find("gameNameStatus")->geometry().left(),
             "the cut sits right of the name's status");

    // The message depends on the place as well as on the name: it goes and comes back with the
    // choice, though the name stays the same.
    choose(started, "cboGamePlace", 3);  // the crosshair cuts nothing
    QVERIFY(!cut->isVisible());
    choose(started, "cboGamePlace", 0);
    QVERIFY(cut->isVisible());
}

void GameViewTest::theStandInIsUsedAndToldWithoutAUsablePack_data() {
    QTest::addColumn<bool>("truncated");
    QTest::newRow("no pack") << false;
    QTest::newRow("truncated pack") << true;
}

void GameViewTest::theStandInIsUsedAndToldWithoutAUsablePack() {
    QFETCH(bool, truncated);
    StartedView started([truncated](const QDir& game) {
        if (truncated) {
            const std::string pack = packBytes();
            // A zip archive keeps its directory at its end, so the first half has none and cannot
            // be opened as an archive. Without a pack nothing is written to the folder at all.
            writeFile(game.filePath("pak0.pk3"), pack.substr(0, pack.size() / 2));
        }
    });
    auto* label = started.find<QLabel>("lblGameGlyphs");
    const QString note = label->toolTip();  // the label is too narrow for it
    QVERIFY2(note.endsWith("the Game View draws Glyphane's stand-in face."), qPrintable(note));
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    // Once its ellipsis is taken off, the label's text must be the beginning of the full note, so
    // the label shows the same message cut short and not another one.
    QVERIFY(note.startsWith(label->text().chopped(1)));
    // The note names the pack only if there was one that failed to load; with no pack it must not
    // mention a file that does not exist.
    QCOMPARE(note.contains("pak0.pk3"), truncated);
    QCOMPARE(started.view->statusBar()->currentMessage(), note);
    started.addFrames({"AB"}, {"50"});
    QVERIFY(showsTheCoresPicture(started));
    QVERIFY(showsColour(started, 0xFFFFFF));  // the stand-in's white glyphs
    QVERIFY(!showsColour(started, kGlyphA) && !showsColour(started, kGlyphB));
}

void GameViewTest::theMenuHidesAndShowsThePanel() {
    StartedView started(withPack);
    auto* menu = started.view->findChild<QAction*>("mnugameview");
    QWidget* panel = started.find("fraGameView");
    QVERIFY(menu->isCheckable());
    QVERIFY(menu->isChecked());
    QVERIFY(panel->isVisible());
    // Taken while the panel is shown; both later heights are measured against it, so hiding and
    // showing again must bring back exactly the same size.
    const int shown = started.view->height();
    const int panelHeight = gly::pixelsOfTwips(gly::kGameViewHeight);
    // QRect's bottom is the last row inside the rectangle, so a panel that ends exactly at its
    // parent's edge still passes.
    QVERIFY2(panel->geometry().bottom() < panel->parentWidget()->height(), "inside the window");

    menu->trigger();
    QVERIFY(!started.core.state().gameViewShown);
    QVERIFY(!menu->isChecked());
    QVERIFY(!panel->isVisible());
    // Polled because the window's new height may arrive only with later events, while the core's
    // state and the menu's tick are checked at once.
    QTRY_COMPARE(started.view->height(), shown - panelHeight);

    menu->trigger();
    QVERIFY(menu->isChecked());
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(started.view->height(), shown);
}

void GameViewTest::theListsLabelsAreLevelWithThem() {
    StartedView started;
    for (const auto& [label, list] :
         {std::pair{"lblGamePlace", "cboGamePlace"}, std::pair{"lblGameZoom", "cboGameZoom"}}) {
        const QRect labelBox = started.find(label)->geometry();
        const QRect listBox = started.find(list)->geometry();
        // The middles are compared rather than the tops, since a label and a list may differ in
        // height.
        QCOMPARE(labelBox.center().y(), listBox.center().y());
        QVERIFY2(labelBox.right() < listBox.left(), label);
    }
}

void GameViewTest::playDrawsEachFrameInTurn() {
    StartedView started(withPack);
    started.addFrames({"A", "B"}, {"20", "20"});  // 100 ms each
    // Compares with the bare texel: text without a colour code is drawn white, and white leaves
    // the texel as it is.
    const auto showsFirstGlyph = [&](gly::Rgb texel) {
        const gly::GameTextLine line = started.core.gameViewLine();
        // A line without glyphs counts as not showing the letter, so the first glyph is never read
        // from an empty list.
        if (line.glyphs.empty())
            return false;
        const int zoom = started.core.state().gameZoom;
        const gly::GameGlyph& glyph = line.glyphs[0];
        return shownAt(shownPicture(started), (glyph.x * 2 + line.boxWidth) * zoom / 2,
                       (glyph.y * 2 + line.boxHeight) * zoom / 2) == texel;
    };
    started.click("cmdplay");
    // The first frame has to be drawn by the time the click returns. The second comes with the
    // timer, so it is waited for, with a limit far above the frame's own time.
    QVERIFY(showsFirstGlyph(kGlyphA));
    QTRY_VERIFY_WITH_TIMEOUT(showsFirstGlyph(kGlyphB), 1000);
}

QTEST_MAIN(GameViewTest)
#include "game_view_test.moc"
