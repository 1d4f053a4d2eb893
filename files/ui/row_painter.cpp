/*
 * Draws one row picture straight into the caller's pixels: background, a line along the top and
 * bottom edges, then each non-empty cell's text in its palette colour. The font is made once in
 * the constructor and reused by each paint.
 */
#include "files/ui/row_painter.h"

#include <QImage>
#include <QPainter>

#include "app/ui/layout.h"
#include "app/ui/text_edge.h"

namespace gly {
namespace {

QColor colourOf(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

}  // namespace

QtRowPainter::QtRowPainter() : font_(nameFont(11.25)) {
    font_.setStyleStrategy(QFont::NoAntialias);
}

void QtRowPainter::paint(const Cells& cells, std::span<std::uint32_t> pixels) {
    // The image wraps the caller's memory without copying, so pixels must hold kRowWidth *
    // kRowHeight values; a row takes kRowWidth * 4 bytes with no padding.
    QImage picture(reinterpret_cast<uchar*>(pixels.data()), kRowWidth, kRowHeight, kRowWidth * 4,
                   QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(0, 0, kRowWidth, kRowHeight, colourOf(kRowFill));
    painter.setPen(colourOf(kRowLine));
    painter.drawLine(0, 0, kRowWidth - 1, 0);
    painter.drawLine(0, kRowHeight - 1, kRowWidth - 1, kRowHeight - 1);
    painter.setFont(font_);
    for (int i = 0; i < kCellCount; ++i) {
        if (cells[i].text.empty())
            continue;
        const CellBox box = cellBox(i);
        painter.setPen(colourOf(kPaletteRgb[cells[i].colour]));
        painter.drawText(QRect(box.left, box.top, box.width, box.height),
                         Qt::AlignLeft | Qt::AlignVCenter, toQString(cells[i].text));
    }
}

}  // namespace gly
