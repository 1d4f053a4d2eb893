#pragma once
// Tells a click (left button pressed and released over the widget) from other
// mouse use, for widgets that report clicks the way buttons do.

#include <QMouseEvent>
#include <QWidget>

namespace gly {

class ClickDetector {
  public:
    void press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // Whether this release completes a click on `widget`.
    bool release(const QMouseEvent& event, const QWidget& widget) {
        const bool click = pressed_ && event.button() == Qt::LeftButton &&
                           widget.rect().contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

  private:
    bool pressed_ = false;
};

}  // namespace gly
