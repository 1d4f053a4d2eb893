/*
 * Turns boxes in twips into widget geometry in whole pixels, picks fonts by role, and moves or
 * stretches widgets with the room a window has. GrowingLayout records the place a widget has when
 * it is added, so widgets must be placed first. Each apply() starts again from those records, so
 * repeated resizes do not add up.
 */
#include "app/ui/layout.h"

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
    // Rounds to the nearest pixel: at 15 twips a pixel, 100 twips are 6.67 and give 7.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void placeAt(QWidget* widget, const TwipsBox& box, Sizing sizing) {
    const QPoint topLeft(pixelsOfTwips(box.left), pixelsOfTwips(box.top));
    switch (sizing) {
        case Sizing::Box:
            // A line's box has no width or no height; it shows a pixel wide.
            widget->setGeometry(QRect(topLeft, QSize(std::max(1, pixelsOfTwips(box.width)),
                                                     std::max(1, pixelsOfTwips(box.height)))));
            break;
        case Sizing::NaturalSize:
            widget->move(topLeft);
            // The hint depends on the widget's text and font, so both must be set before placing.
            widget->resize(widget->sizeHint());
            break;
        case Sizing::NaturalHeight:
            widget->setGeometry(
                QRect(topLeft, QSize(pixelsOfTwips(box.width), widget->sizeHint().height())));
            break;
    }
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

QFont fontOf(FontRole role) {
    switch (role) {
        case FontRole::Plain:
            return plainFont();
        case FontRole::Arial:
            return arialFont();
        case FontRole::Heading:
            return arialFont(12);
        case FontRole::NameField:
            return nameFont(9.75);
    }
    // Catches a role the switch does not list.
    return plainFont();
}

void GrowingLayout::add(QWidget* widget, unsigned follow) {
    entries_.push_back({widget, widget->geometry(), follow});
}

void GrowingLayout::apply(QSize room) {
    for (const Entry& entry : entries_) {
        if (!entry.widget)
            continue;
        // A copy, so the recorded place stays as it was: a width of 200 that widens is 250 at room
        // 50 and 200 again at room 0. Negative room shrinks or moves back the same way.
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
