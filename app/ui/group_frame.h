#pragma once
// A group frame in the window's look: a grooved line with the caption set
// into its top edge. Drawn here rather than by a style sheet, which would
// restyle every control of the window at start-up.

#include <QGroupBox>

namespace gly {

class GroupFrame : public QGroupBox {
  public:
    GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gly
