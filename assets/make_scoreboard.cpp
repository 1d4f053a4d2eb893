// Draws the scoreboard picture shown behind the character cells: the top of
// the game's scoreboard with a team line, the column heads and an empty
// player row where the cells sit. Writes its bare pixels to the given path
// (see app/ui/bare_pixels.h).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

#include "app/ui/bare_pixels.h"

namespace {

constexpr int kWidth = 384;
constexpr int kHeight = 91;

// Rows of the picture, in pixels. The cells sit on the player row (their
// tops at 51, 19 pixels high, from x 21 onwards).
constexpr QRect kTeamLine{0, 3, kWidth, 20};
constexpr int kHeadsBaseline = 42;
constexpr QRect kPlayerRow{0, 49, kWidth, 23};

// Left edges of the column heads: Name over the cells, the others to the
// right of the sixteenth cell.
constexpr int kNameColumn = 23;
constexpr int kClassColumn = 224;
constexpr int kScoreColumn = 258;
constexpr int kPingColumn = 294;

QFont boardFont(int pixels) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void drawBackground(QPainter& painter) {
    QLinearGradient shade(0, 0, 0, kHeight);
    shade.setColorAt(0, QColor(0x16, 0x18, 0x20));
    shade.setColorAt(1, QColor(0x06, 0x07, 0x0B));
    painter.fillRect(0, 0, kWidth, kHeight, shade);
}

void drawTeamLine(QPainter& painter) {
    // Lighter towards the right, where the "PREVIEW" label pulses from black
    // to white over it.
    QLinearGradient bar(kTeamLine.topLeft(), kTeamLine.topRight());
    bar.setColorAt(0, QColor(0x1C, 0x30, 0x66));
    bar.setColorAt(0.55, QColor(0x30, 0x4C, 0x8C));
    bar.setColorAt(1, QColor(0x80, 0x94, 0xBC));
    painter.fillRect(kTeamLine, bar);
    painter.setPen(QColor(0x5A, 0x78, 0xC0));
    painter.drawLine(kTeamLine.bottomLeft(), kTeamLine.bottomRight());
    painter.setFont(boardFont(12));
    painter.setPen(QColor(0xE8, 0xEC, 0xF4));
    painter.drawText(kTeamLine.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "ALLIES");
    painter.setPen(QColor(0xB0, 0xBC, 0xD8));
    painter.drawText(kTeamLine.adjusted(84, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     "Players: 1   Score: 0");
}

void drawColumnHeads(QPainter& painter) {
    painter.setFont(boardFont(11));
    painter.setPen(QColor(0xD8, 0xC8, 0x78));
    painter.drawText(kNameColumn, kHeadsBaseline, "Name");
    painter.drawText(kClassColumn, kHeadsBaseline, "Class");
    painter.drawText(kScoreColumn, kHeadsBaseline, "Score");
    painter.drawText(kPingColumn, kHeadsBaseline, "Ping");
    painter.setPen(QColor(0x50, 0x50, 0x58));
    painter.drawLine(6, kHeadsBaseline + 3, kWidth - 7, kHeadsBaseline + 3);
}

void drawPlayerRow(QPainter& painter) {
    painter.fillRect(kPlayerRow, QColor(0x20, 0x26, 0x34));
    painter.setPen(QColor(0x34, 0x3C, 0x4E));
    painter.drawLine(kPlayerRow.topLeft(), kPlayerRow.topRight());
    painter.drawLine(kPlayerRow.bottomLeft(), kPlayerRow.bottomRight());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_scoreboard OUTPUT\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawBackground(painter);
        drawTeamLine(painter);
        drawColumnHeads(painter);
        drawPlayerRow(painter);
    }
    if (!gly::writeBarePixels(picture, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_scoreboard: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
