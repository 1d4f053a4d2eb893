// Paints the scoreboard picture shown behind the character cells, as
// app/scoreboard_picture.h describes it, and writes its bare pixels to the
// given path (see app/ui/bare_pixels.h).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

#include "app/scoreboard_picture.h"
#include "app/ui/bare_pixels.h"

namespace {

using namespace gly::scoreboard;

QColor colourOf(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QRect rectOf(PixelBox box) {
    return QRect(box.left, box.top, box.width, box.height);
}

// Sized in pixels, not points, so the lettering does not depend on a screen's resolution.
QFont boardFont(int pixels) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// The gradient runs from start to end along one axis; the other coordinate is the same at both
// ends, so the colour changes purely downwards or purely across.
void paintShade(QPainter& painter, const Shade& shade) {
    const QRect box = rectOf(shade.box);
    QLinearGradient gradient = shade.downwards
                                   ? QLinearGradient(box.left(), shade.start, box.left(), shade.end)
                                   : QLinearGradient(shade.start, box.top(), shade.end, box.top());
    for (int i = 0; i < shade.stopCount; ++i)
        gradient.setColorAt(shade.stops[i].at, colourOf(shade.stops[i].colour));
    painter.fillRect(box, gradient);
}

// The order matters, as later layers cover earlier ones: shades, then fills, then words.
void paintPicture(QPainter& painter) {
    for (const Shade& shade : kShades) paintShade(painter, shade);
    for (const Fill& fill : kFills) painter.fillRect(rectOf(fill.box), colourOf(fill.colour));
    for (const Words& words : kWords) {
        painter.setFont(boardFont(words.pixels));
        painter.setPen(colourOf(words.colour));
        // The point is the left end of the baseline, not the text's top corner. The length is
        // passed, so the text needs no terminating zero.
        painter.drawText(words.x, words.baseline,
                         QString::fromLatin1(words.text.data(), words.text.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_scoreboard OUTPUT\n");
        return 2;
    }
    // Qt needs the application object before fonts can be used.
    QGuiApplication app(argc, argv);
    // A new QImage holds undefined pixels, so the shades and fills must cover it between them.
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the picture is written out.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintPicture(painter);
    }
    if (!gly::writeBarePixels(picture, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_scoreboard: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
