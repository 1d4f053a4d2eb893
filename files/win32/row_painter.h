#pragma once
// Paints a picture of the animated name with GDI: the scoreboard row and the
// cells' characters in the name editor's cell font and palette colours, at
// the places the core gives, without smoothing so that no other colour
// appears.

#include <windows.h>

#include "files/animation.h"

namespace gly::win32 {

class GdiRowPainter : public AnimationPainter {
  public:
    GdiRowPainter();
    ~GdiRowPainter() override;
    GdiRowPainter(const GdiRowPainter&) = delete;
    GdiRowPainter& operator=(const GdiRowPainter&) = delete;
    void paint(const Cells& cells, std::span<std::uint32_t> pixels) override;

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ oldBitmap_;
    HFONT font_;
    HGDIOBJ oldFont_;
    std::uint32_t* bits_ = nullptr;  // the bitmap's pixels, 0xRRGGBB, top row first
};

}  // namespace gly::win32
