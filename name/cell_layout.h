#pragma once
// Where the sixteen character cells lie over the scoreboard picture (in
// twips inside the picture box Picture1): cell i at
// 315 + 180 i; the first cell is narrower, so that neighbouring cells
// overlap alike.

namespace gly {

// The window's unit: a twip is 1/1440 inch, 15 to a pixel at 96 DPI.
constexpr int kTwipsPerPixel = 15;

struct TwipsBox {
    int left, top, width, height;
};

constexpr TwipsBox cellPlace(int cell) {
    return {315 + 180 * cell, 765, cell == 0 ? 240 : 285, 285};
}

}  // namespace gly
