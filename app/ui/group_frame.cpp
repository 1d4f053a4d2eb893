#include "app/ui/group_frame.h"

#include <QPainter>

namespace gly {

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kLineTop = 6;        // pixels: the groove's top, half the caption's height
    constexpr int kCaptionLeft = 6;    // where the gap for the caption starts
    constexpr int kCaptionMargin = 2;  // blank on each side of the caption
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionMargin,
                        metrics.height());
    // The groove: a mid-tone line with a light line inside and below it.
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    const QRect frame = rect().adjusted(0, kLineTop, 0, 0);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(kCaptionMargin, 0, -kCaptionMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, title());
}

}  // namespace gly
