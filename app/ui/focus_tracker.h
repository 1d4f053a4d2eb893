#pragma once
// Keeps the keyboard focus of the widgets and of the core in step. Each focus
// move the user makes is forwarded to the core (which runs the lost-focus
// handler of the control left, such as the time field's minimum check); the
// core's own focus requests are applied by the refresh.
//
// Focus moves when a mouse button goes down, before the press reaches the
// widget. When the lost-focus handler opens a modal box, the button's release
// goes to the box and is lost; the press still arrives after the box is
// closed, and the tracker then completes it with a release, so the click the
// user began runs (with the value the box corrected).

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <unordered_map>

#include "app/main_window.h"
#include "app/handler_runner.h"

namespace gly {

class FocusTracker : public QObject {
  public:
    // `window` is the top-level widget: modal boxes block it.
    FocusTracker(MainWindow& core, HandlerRunner& runner, QWidget* window);

    // The widget stands for the core's control (a list's viewport counts as
    // the list; each palette box counts as the palette).
    void track(QWidget* widget, Control control);
    // A part of a tracked widget that takes its clicks itself (a character
    // cell over the scoreboard): a press on it that moved the focus to the
    // widget is completed like one on the widget.
    void trackPart(QWidget* part, Control control);

    // Gives the keyboard focus to the widget of the core's focused control.
    void apply();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focusEntered(QWidget* widget, Control control, Qt::FocusReason reason);
    void completePress(QObject* target, const QMouseEvent& press);

    MainWindow& core_;
    HandlerRunner& runner_;
    std::unordered_map<const QObject*, Control> controlOf_;
    std::unordered_map<Control, QWidget*> widgetOf_;
    int modalsShown_ = 0;
    QPointer<QWidget> pressAwaited_;
};

}  // namespace gly
