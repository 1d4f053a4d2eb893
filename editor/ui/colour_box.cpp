/*
 * Paints a sunken box in one colour and reports a click made with the mouse or the space bar. The
 * colour is kept in the widget's palette, from which paintEvent reads it back to choose a focus
 * frame that stands out.
 */
#include "editor/ui/colour_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/ui/widget_sync.h"

namespace gly {

ColourBox::ColourBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ColourBox::showColour(Rgb colour) {
    // The gly:: is needed, because inside the class the member of the same name hides the free
    // function.
    gly::showColour(this, QPalette::Window, colour);
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
}

void ColourBox::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this))
        emit clicked();
}

void ColourBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        emit clicked();
    else
        QFrame::keyPressEvent(event);
}

void ColourBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    // Black on light colours, white on dark ones.
    const QColor ground = palette().color(QPalette::Window);
    QPainter painter(this);
    painter.setPen(QPen(ground.lightness() > 127 ? Qt::black : Qt::white, 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

}  // namespace gly
