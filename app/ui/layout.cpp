#include "app/ui/layout.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

#include "app/main_window.h"

namespace gly {
namespace {

QFont makeFont(const char* family, double points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

}  // namespace

int pixelsOfTwips(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void placeAt(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pixelsOfTwips(left), pixelsOfTwips(top), pixelsOfTwips(width),
                        pixelsOfTwips(height));
}

void placeAtNaturalSize(QWidget* widget, int left, int top) {
    widget->move(pixelsOfTwips(left), pixelsOfTwips(top));
    widget->resize(widget->sizeHint());
}

void placeAtNaturalHeight(QWidget* widget, int left, int top, int width) {
    widget->setGeometry(pixelsOfTwips(left), pixelsOfTwips(top), pixelsOfTwips(width),
                        widget->sizeHint().height());
}

QFont arialFont(double points) {
    return makeFont("Liberation Sans", points, true);
}

QFont nameFont(double points) {
    return makeFont("Quattrocento", points, true);
}

QFont plainFont() {
    return makeFont("Liberation Sans", 8.25, false);
}

QWidget* addLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    const int left = pixelsOfTwips(std::min(x1, x2));
    const int top = pixelsOfTwips(std::min(y1, y2));
    const int width = std::max(1, pixelsOfTwips(std::abs(x2 - x1)));
    const int height = std::max(1, pixelsOfTwips(std::abs(y2 - y1)));
    line->setGeometry(left, top, width, height);
    return line;
}

void GrowingLayout::add(QWidget* widget, unsigned follow) {
    entries_.push_back({widget, widget->geometry(), follow});
}

void GrowingLayout::apply(QSize room) {
    for (const Entry& entry : entries_) {
        if (!entry.widget)
            continue;
        QRect place = entry.place;
        place.translate(entry.follow & kMovesRight ? room.width() : 0,
                        entry.follow & kMovesDown ? room.height() : 0);
        place.setWidth(place.width() + (entry.follow & kWidens ? room.width() : 0));
        place.setHeight(place.height() + (entry.follow & kGrowsTaller ? room.height() : 0));
        if (entry.widget->geometry() != place)
            entry.widget->setGeometry(place);
    }
}

}  // namespace gly
