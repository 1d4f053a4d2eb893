#pragma once
// The Game View's picture: a place's line drawn with the game's glyph
// grid, pixel by pixel, at a zoom. The views only copy it to the screen.

#include <cstdint>
#include <vector>

#include "files/game_glyphs.h"
#include "name/game_text.h"

namespace gly {

inline constexpr int kGameZooms[] = {1, 2, 3};
inline constexpr Rgb kCutMark = 0xFF8000;

struct GamePicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Each glyph's cell of the grid is stretched over its character box,
// multiplied by the glyph's colour and blended by the picture's alpha, as
// the game draws it; a dashed mark shows where the place cut the name.
GamePicture drawGameLine(const GameTextLine& line, const GlyphPicture& glyphs, int zoom);

}  // namespace gly
