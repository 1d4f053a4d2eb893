#pragma once
// Placing controls at their boxes in twips (15 twips are one logical
// pixel), the window's fonts, and following a window larger or smaller than
// its own size.

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "app/follow.h"
#include "app/window_description.h"

namespace gly {

int pixelsOfTwips(int twips);

// Sets the widget's geometry inside its parent from a box in twips: the
// whole box (at least a pixel each way, as a line's), its top left with
// the widget's own size hint (a label's text), or its width with the
// height the widget asks for (a drop-down list's height follows its font).
void placeAt(QWidget* widget, const TwipsBox& box, Sizing sizing = Sizing::Box);

// Arial 8.25 point bold, drawn with its metric twin Liberation Sans.
QFont arialFont(double points = 8.25);
// The name font (Copperplate Gothic Light bold), drawn with Quattrocento.
QFont nameFont(double points);
// Controls that name no font: a plain 8.25 point sans serif.
QFont plainFont();
// The font of a control's role.
QFont fontOf(FontRole role);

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
