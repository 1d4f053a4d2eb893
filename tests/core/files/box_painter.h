#pragma once
// A painter of the animated picture for the tests.

#include <algorithm>
#include <cstdint>
#include <span>

#include "files/animation.h"

namespace gly::testing {

// Paints each visible cell as a filled box of its colour over the row's
// fill, so pictures differ exactly where the cells do.
class BoxPainter : public AnimationPainter {
  public:
    int painted = 0;
    void paint(const Cells& cells, std::span<std::uint32_t> pixels) override {
        ++painted;
        std::fill(pixels.begin(), pixels.end(), 0xFF000000 | kRowFill);
        for (int i = 0; i < kCellCount; ++i) {
            if (cells[i].text.empty())
                continue;
            const CellBox box = cellBox(i);
            for (int y = box.top; y < box.top + box.height; ++y)
                for (int x = box.left; x < box.left + box.width; ++x)
                    pixels[y * kRowWidth + x] = kPaletteRgb[cells[i].colour];
        }
    }
};

}  // namespace gly::testing
