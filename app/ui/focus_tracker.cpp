/*
 * Watches the events of the window and the tracked widgets, and passes focus changes to the core
 * through the handler runner. Two maps link the sides: one from each watched object to its
 * control, the other from a control to the widget that receives its focus. A count of modal boxes,
 * compared before and after the handler, decides whether the mouse press that follows needs a
 * release made for it.
 */
#include "app/ui/focus_tracker.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>

namespace gly {

FocusTracker::FocusTracker(MainWindow& core, HandlerRunner& runner, QWidget* window)
    : QObject(window), core_(core), runner_(runner) {
    // The window itself is watched for WindowBlocked, which Qt sends to it when a modal box opens.
    window->installEventFilter(this);
}

void FocusTracker::track(QWidget* widget, Control control) {
    controlOf_[widget] = control;
    // When several widgets are tracked for one control, the last one tracked is the one kept here.
    widgetOf_[control] = widget;
    widget->installEventFilter(this);
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget)) {
        controlOf_[scrollArea->viewport()] = control;
        scrollArea->viewport()->installEventFilter(this);
    }
}

void FocusTracker::trackPart(QWidget* part, Control control) {
    // Only this map learns of the part, so apply never gives it the focus.
    controlOf_[part] = control;
    part->installEventFilter(this);
}

void FocusTracker::apply() {
    const Control wanted = core_.state().focus;
    const auto found = widgetOf_.find(wanted);
    if (found == widgetOf_.end())
        return;
    // Any of the widgets that stand for the control will do (a palette box).
    const auto shown = controlOf_.find(found->second->window()->focusWidget());
    if (shown == controlOf_.end() || shown->second != wanted)
        found->second->setFocus(Qt::OtherFocusReason);
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowBlocked:
            // The count only grows; focusEntered compares two readings of it.
            ++modalsShown_;
            break;
        case QEvent::FocusIn: {
            const auto found = controlOf_.find(watched);
            if (found != controlOf_.end() && watched->isWidgetType()) {
                focusEntered(static_cast<QWidget*>(watched), found->second,
                             static_cast<QFocusEvent*>(event)->reason());
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto found = controlOf_.find(watched);
            // The press may land on another object than the one that got the focus. A press on a
            // list reaches its viewport, which maps to the list's control and from there back to
            // the list that is awaited.
            if (pressAwaited_ && found != controlOf_.end() &&
                widgetOf_[found->second] == pressAwaited_) {
                pressAwaited_ = nullptr;
                completePress(watched, *static_cast<QMouseEvent*>(event));
            }
            break;
        }
        default:
            break;
    }
    // Events are only observed: false lets each one go on to its widget.
    return false;
}

void FocusTracker::focusEntered(QWidget* widget, Control control, Qt::FocusReason reason) {
    // Focus that comes back when a box of a running handler closes, or that a
    // refresh gives, is no move of the user's.
    if (runner_.busy())
        return;
    const int modalsBefore = modalsShown_;
    runner_.run([this, control] { core_.focusMovedTo(control); });
    if (reason != Qt::MouseFocusReason || modalsShown_ == modalsBefore)
        return;
    // The press that moved the focus follows at once; only it is awaited.
    pressAwaited_ = widget;
    // The zero timer runs once control is back in the event loop and ends the wait, so a later,
    // unrelated press gets no extra release.
    QTimer::singleShot(0, this, [this] { pressAwaited_ = nullptr; });
}

// The filter sees the press before the widget does, so the release is posted, not sent: sent at
// once, it would arrive ahead of its press. Qt's event queue takes ownership of the posted event.
void FocusTracker::completePress(QObject* target, const QMouseEvent& press) {
    auto* release =
        new QMouseEvent(QEvent::MouseButtonRelease, press.position(), press.scenePosition(),
                        press.globalPosition(), press.button(), Qt::NoButton, press.modifiers());
    QCoreApplication::postEvent(target, release);
}

}  // namespace gly
