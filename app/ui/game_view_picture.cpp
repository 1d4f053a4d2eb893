/*
 * Keeps a copy of the last picture handed in and paints from an image built out of it, so a
 * repaint needs nothing from the caller.
 */
#include "app/ui/game_view_picture.h"

#include <QPainter>

namespace gly {

void GameViewPicture::showPicture(const GamePicture& picture) {
    if (picture.width == shown_.width && picture.height == shown_.height &&
        picture.pixels == shown_.pixels)
        return;
    shown_ = picture;
    // This QImage only wraps the buffer; copy() gives image_ its own pixels, independent of
    // shown_.
    image_ = QImage(reinterpret_cast<const uchar*>(shown_.pixels.data()), shown_.width,
                    shown_.height, static_cast<qsizetype>(shown_.width) * 4, QImage::Format_RGB32)
                 .copy();
    update();
}

void GameViewPicture::paintEvent(QPaintEvent* /*event*/) {
    if (image_.isNull())
        return;
    // One picture pixel to one device pixel, whatever the screen's scale.
    image_.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace gly
