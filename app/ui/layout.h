#pragma once
// Placing controls at their positions in twips (15 twips are one logical
// pixel), the window's fonts, and the thin lines drawn on the window.

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "app/follow.h"

namespace gly {

int pixelsOfTwips(int twips);

// Sets the widget's geometry inside its parent, all four values in twips.
void placeAt(QWidget* widget, int left, int top, int width, int height);

// Moves the widget to a position in twips and gives it its own size hint.
void placeAtNaturalSize(QWidget* widget, int left, int top);

// A position and width in twips, with the height the widget asks for (a
// drop-down list's height follows its font).
void placeAtNaturalHeight(QWidget* widget, int left, int top, int width);

// Arial 8.25 point bold, drawn with its metric twin Liberation Sans.
QFont arialFont(double points = 8.25);
// The name font (Copperplate Gothic Light bold), drawn with Quattrocento.
QFont nameFont(double points);
// Controls that name no font: a plain 8.25 point sans serif.
QFont plainFont();

// A black line one pixel wide from (x1, y1) to (x2, y2), in twips; the line
// is horizontal or vertical.
QWidget* addLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2);

// Moves and stretches controls by the room the window has beyond its own
// size, from the places they were given.
class GrowingLayout {
  public:
    // Follows the widget from its place now.
    void add(QWidget* widget, unsigned follow);
    void apply(QSize room);

  private:
    struct Entry {
        QPointer<QWidget> widget;
        QRect place;
        unsigned follow;
    };
    std::vector<Entry> entries_;
};

}  // namespace gly
