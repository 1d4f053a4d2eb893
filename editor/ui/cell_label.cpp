/*
 * Shows one character cell as a label and reports a completed click on it by the cell's index.
 * showCell keeps the two frame flags that paintEvent reads, and asks for a repaint of its own when
 * one of them changes.
 */
#include "editor/ui/cell_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/main_window.h"
#include "app/ui/layout.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

// The cursor border: light enough to show on the dark scoreboard.
const QColor kBorderColour(0xC0, 0xC0, 0xC0);
const QColor kOutlineColour(0xFF, 0xFF, 0xFF, 0x30);

}  // namespace

CellLabel::CellLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setObjectName(QStringLiteral("Label6_%1").arg(index));
    setProperty("index", index);
    setFont(nameFont(11.25));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setText(QStringLiteral("W"));
}

void CellLabel::showCell(const std::string& text, Rgb colour, bool border, bool outlined) {
    showCaption(this, text);
    showColour(this, QPalette::WindowText, colour);
    if (border_ != border || outlined_ != outlined) {
        border_ = border;
        outlined_ = outlined;
        update();
    }
}

void CellLabel::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this))
        emit clicked(index_);
}

void CellLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!border_ && !outlined_)
        return;
    QPainter painter(this);
    painter.setPen(border_ ? kBorderColour : kOutlineColour);
    // The pen reaches one pixel past a rectangle's width and height, so both are cut by one: in a
    // cell 20 pixels high the frame takes rows 0 to 19.
    painter.drawRect(QRect(0, 0, pixelsOfTwips(kCellStep), height()).adjusted(0, 0, -1, -1));
}

}  // namespace gly
