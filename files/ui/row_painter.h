#pragma once
// Paints a picture of the animated name with Qt: the scoreboard row and the
// cells' characters in the name font, at the places and in the colours the
// core gives, without smoothing so that no other colour appears.

#include <QFont>

#include "files/animation.h"

namespace gly {

class QtRowPainter : public AnimationPainter {
  public:
    QtRowPainter();
    void paint(const Cells& cells, std::span<std::uint32_t> pixels) override;

  private:
    QFont font_;
};

}  // namespace gly
