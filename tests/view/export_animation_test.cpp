// File > Export Animation... writes the frames as a looping GIF of the
// scoreboard row, read back here with giflib (and with ImageMagick where it
// is installed).

#include <gif_lib.h>

#include <QAction>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>

#include "files/animation.h"
#include "started_view.h"

using gly::testing::StartedView;

namespace {

// The pictures of a GIF as a viewer shows them, each the whole row.
struct ShownGif {
    int width = 0, height = 0;
    std::vector<int> delays;
    std::vector<std::vector<gly::Rgb>> pictures;
};

ShownGif decode(const QString& path) {
    ShownGif shown;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (!gif || DGifSlurp(gif) != GIF_OK)
        return shown;
    shown.width = gif->SWidth;
    shown.height = gif->SHeight;
    std::vector<gly::Rgb> canvas(static_cast<size_t>(gif->SWidth) * gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int y = 0; y < image.ImageDesc.Height; ++y) {
            for (int x = 0; x < image.ImageDesc.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
                canvas[(y + image.ImageDesc.Top) * gif->SWidth + x + image.ImageDesc.Left] =
                    gly::Rgb(c.Red) << 16 | gly::Rgb(c.Green) << 8 | c.Blue;
            }
        }
        GraphicsControlBlock control;
        DGifSavedExtensionToGCB(gif, i, &control);
        shown.delays.push_back(control.DelayTime);
        shown.pictures.push_back(canvas);
    }
    DGifCloseFile(gif, &error);
    return shown;
}

// Whether any pixel of the cell's box has the colour.
bool cellShows(const std::vector<gly::Rgb>& picture, int cell, gly::Rgb colour) {
    const gly::CellBox box = gly::cellBox(cell);
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x)
            if (picture[y * gly::kRowWidth + x] == colour)
                return true;
    return false;
}

}  // namespace

class ExportAnimationTest : public QObject {
    Q_OBJECT
  private slots:
    void writesALoopingGifOfTheFrames();
    void imageMagickReadsTheSamePictures();
    void whileTheGameViewIsShownItWritesTheGameLook();

  private:
    // Frames "^1Hi" (time 50), "^2Yo" (3), "^3Ok" (3) and "^4Go" (20),
    // exported through the menu to anim.gif; the message shown.
    QString exportThreeFrames(StartedView& started);
    // The same with the scoreboard's cells, the Game View hidden.
    QString exportThreeFramesInCells(StartedView& started);
};

QString ExportAnimationTest::exportThreeFrames(StartedView& started) {
    started.addFrames({"^1Hi", "^2Yo", "^3Ok", "^4Go"}, {"50", "3", "3", "20"});
    QStringList offered;
    started.boxes.answerDialog = [&](QDialog& dialog) {
        auto& box = dynamic_cast<QFileDialog&>(dialog);
        offered = box.nameFilters();
        box.selectFile(started.folder.filePath("anim"));
        dialog.accept();
    };
    started.view->findChild<QAction*>("mnuexportanimation")->trigger();
    if (offered != QStringList{"Animated GIF (*.gif)"})
        return "offered " + offered.join(", ");
    return started.boxes.texts.value(0);
}

QString ExportAnimationTest::exportThreeFramesInCells(StartedView& started) {
    started.view->findChild<QAction*>("mnugameview")->trigger();
    return exportThreeFrames(started);
}

void ExportAnimationTest::writesALoopingGifOfTheFrames() {
    StartedView started;
    const QString message = exportThreeFramesInCells(started);
    const QString file = started.folder.filePath("anim.gif");
    const qint64 size = QFileInfo(file).size();
    QCOMPARE(message, QString("3 pictures written to anim.gif: %1 bytes, showing in a loop.\n\n"
                              "1 frame was merged with the frames next to them: browsers show "
                              "no picture for less than 2 hundredths of a second.")
                          .arg(size));

    const ShownGif shown = decode(file);
    // 250 ms and 15 ms, then 15 ms and 100 ms merged into one picture of the
    // longer frame; 380 ms in all.
    QCOMPARE(shown.delays, (std::vector<int>{25, 2, 11}));
    QCOMPARE(shown.pictures.size(), size_t(3));
    const auto& first = shown.pictures[0];
    QCOMPARE(first[0], gly::kRowLine);
    QCOMPARE(first[5 * gly::kRowWidth + 380], gly::kRowFill);
    QVERIFY(cellShows(first, 0, 0xFF0000));
    QVERIFY(cellShows(first, 1, 0xFF0000));
    QVERIFY(!cellShows(first, 2, 0xFF0000));
    QVERIFY(cellShows(shown.pictures[1], 0, 0x00FF00));
    QVERIFY(!cellShows(shown.pictures[1], 0, 0xFF0000));
    QVERIFY(cellShows(shown.pictures[2], 1, 0x0000FF));
    QVERIFY(!cellShows(shown.pictures[2], 1, 0xFFFF00));  // the merged short frame is not shown

    QFile read(file);
    QVERIFY(read.open(QIODevice::ReadOnly));
    QVERIFY(read.readAll().contains("NETSCAPE2.0\x03\x01\x00\x00"));  // loops forever
}

void ExportAnimationTest::imageMagickReadsTheSamePictures() {
    const QString identify = QStandardPaths::findExecutable("identify");
    if (identify.isEmpty())
        QSKIP("ImageMagick's identify is not installed");
    StartedView started;
    exportThreeFramesInCells(started);
    QProcess run;
    run.start(identify, {"-format", "%T %W %H;", started.folder.filePath("anim.gif")});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(QString::fromLatin1(run.readAllStandardOutput()),
             QString("25 384 23;2 384 23;11 384 23;"));

    QProcess pixel;
    pixel.start(QStandardPaths::findExecutable("convert"),
                {started.folder.filePath("anim.gif") + "[0]", "-crop", "1x1+380+5", "txt:-"});
    QVERIFY(pixel.waitForFinished(30000));
    QVERIFY2(pixel.readAllStandardOutput().contains("#202634"), "the row's fill");
}

// Each picture is the Game View's line at its zoom, as the panel shows it.
void ExportAnimationTest::whileTheGameViewIsShownItWritesTheGameLook() {
    StartedView started;
    QVERIFY(started.core.state().gameViewShown);
    exportThreeFrames(started);
    const ShownGif shown = decode(started.folder.filePath("anim.gif"));
    QCOMPARE(shown.pictures.size(), size_t(3));
    const gly::GamePicture& picture = started.core.gameViewPicture();
    QCOMPARE(shown.width, picture.width);
    QCOMPARE(shown.height, picture.height);
    std::vector<gly::Rgb> current;  // the last frame's, current after it was added
    for (const std::uint32_t pixel : picture.pixels) current.push_back(pixel & 0xFFFFFF);
    QVERIFY(shown.pictures[2] == current);
}

QTEST_MAIN(ExportAnimationTest)
#include "export_animation_test.moc"
