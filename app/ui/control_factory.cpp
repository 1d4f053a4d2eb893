/*
 * Turns the core's control descriptions into Qt widgets. One step picks the widget class for the
 * description's kind, and a second gives the result its object name, font, place and focus
 * tracking. Callers enter either with one control's name or with an area whose missing children
 * are to be made. The object name ties this together: an area's own name selects its descriptions,
 * and later lookups find the widgets by theirs.
 */
#include "app/ui/control_factory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "app/main_window.h"
#include "app/ui/game_view_picture.h"
#include "app/ui/group_frame.h"
#include "app/ui/layout.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"
#include "editor/ui/colour_box.h"
#include "editor/ui/scoreboard_picture.h"
#include "frames/ui/frame_list_widget.h"

namespace gly {
namespace {

// Left and Right carry a vertical flag too, because Qt puts text with only a horizontal flag at
// the top.
Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case TextAlign::Centre:
            return Qt::AlignCenter;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    // Reached only by a value outside the enumerators, which is shown as Left.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* newArea(QWidget* parent) {
    auto* area = new QFrame(parent);
    area->setFrameStyle(QFrame::NoFrame);
    return area;
}

QWidget* newLabel(const QString& caption, TextAlign align, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(alignmentOf(align));
    return label;
}

// A button's caption shows its access key.
QWidget* newButton(const std::string& caption, QWidget* parent) {
    auto* button = new QPushButton(parent);
    showCaption(button, caption);
    return button;
}

QWidget* newLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    // A plain child widget does not paint its own background, so without this the black palette
    // colour would not show.
    line->setAutoFillBackground(true);
    return line;
}

QWidget* newWidgetOf(const ControlDescription& control, QWidget* parent) {
    const std::string caption(control.caption);
    switch (control.kind) {
        case ControlKind::Area:
            return newArea(parent);
        case ControlKind::Group:
            return new GroupFrame(toQString(caption), parent);
        case ControlKind::Label:
            return newLabel(toQString(caption), control.align, parent);
        case ControlKind::TextBox:
            return new QLineEdit(toQString(caption), parent);
        case ControlKind::Button:
            return newButton(caption, parent);
        case ControlKind::DropDownList:
            return new QComboBox(parent);
        case ControlKind::FrameList:
            return new FrameListWidget(parent);
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::Line:
            return newLine(parent);
        case ControlKind::ColourBox:
            return new ColourBox(parent);
        case ControlKind::Picture:
            return new ScoreboardPicture(parent);
        case ControlKind::GamePicture:
            return new GameViewPicture(parent);
    }
    // A kind without a case stops the program here; make would otherwise use a widget that does
    // not exist.
    std::abort();
}

QWidget* make(const ControlDescription& control, QWidget* parent, FocusTracker& focus) {
    QWidget* widget = newWidgetOf(control, parent);
    widget->setObjectName(nameOf(control.name));
    widget->setFont(fontOf(control.font));
    placeAt(widget, control.box, control.sizing);
    // A control that maps to Control::None stays untracked, so focus entering it is not reported
    // to the core.
    if (const Control taker = focusControlOf(control.name); taker != Control::None)
        focus.track(widget, taker);
    return widget;
}

}  // namespace

QString nameOf(std::string_view name) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QWidget* makeControlWidget(std::string_view name, QWidget* parent, FocusTracker& focus) {
    return make(controlDescription(name), parent, focus);
}

// Fills one level only: a child that holds controls itself needs its own call, with that child as
// the area.
void makeControlsIn(QWidget* area, FocusTracker& focus) {
    const std::string name = area->objectName().toStdString();
    for (const ControlDescription* control : childrenOf(name)) {
        // A control made earlier is skipped, so a repeated call adds no duplicates. Only direct
        // children count; a widget of the same name deeper down does not stop this one from being
        // made.
        if (!area->findChild<QWidget*>(nameOf(control->name), Qt::FindDirectChildrenOnly))
            make(*control, area, focus);
    }
}

}  // namespace gly
