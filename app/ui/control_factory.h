#pragma once
// The window's controls made from the core's description of them
// (app/window_description.h): each the widget of its kind, named as the
// core names it, in its role's font, with its caption and text alignment,
// at its place, and tracked for the keyboard focus when it takes it. The
// areas make their controls in the description's order, which is the order
// Tab visits them in; then they find each by its name and connect it.

#include <QString>
#include <QWidget>
#include <cstdlib>
#include <string_view>

#include "app/ui/focus_tracker.h"

namespace gly {

// The core's name for a control as the widget's object name.
QString nameOf(std::string_view name);

// The widget as the kind the description made it; the program stops where
// there is none or it is of another kind, a fault of the caller.
template <typename Widget>
Widget* widgetAs(QWidget* widget) {
    auto* made = qobject_cast<Widget*>(widget);
    if (!made)
        std::abort();
    return made;
}

// Makes the control the core calls `name` inside `parent`, the widget of
// the control that holds it, and gives it as its kind's widget.
QWidget* makeControlWidget(std::string_view name, QWidget* parent, FocusTracker& focus);
template <typename Widget = QWidget>
Widget* makeControl(std::string_view name, QWidget* parent, FocusTracker& focus) {
    return widgetAs<Widget>(makeControlWidget(name, parent, focus));
}

// Makes the controls that `area`, a control made before, holds and lacks
// yet, in the description's order.
void makeControlsIn(QWidget* area, FocusTracker& focus);

// The control the core calls `name`, made inside `area` before.
template <typename Widget = QWidget>
Widget* controlIn(const QWidget* area, std::string_view name) {
    return widgetAs<Widget>(area->findChild<QWidget*>(nameOf(name)));
}

}  // namespace gly
