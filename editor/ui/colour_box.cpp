#include "editor/ui/colour_box.h"

#include <QMouseEvent>

#include "app/ui/widget_sync.h"

namespace gly {

ColourBox::ColourBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ColourBox::showColour(Rgb colour) {
    gly::showColour(this, QPalette::Window, colour);
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
}

void ColourBox::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this))
        emit clicked();
}

}  // namespace gly
