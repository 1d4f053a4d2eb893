/*
 * Paints a text line into a pixel buffer in three layers: an opaque background, the glyphs in
 * their listed order, then the cut mark on top. Positions and sizes in the line are unzoomed and
 * are multiplied by the zoom before use.
 */
#include "files/game_picture.h"

#include <algorithm>

namespace gly {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

int channel(Rgb colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

// `under` with the glyph's texel (r, g, b, a) times `colour` laid over it.
std::uint32_t blend(std::uint32_t under, const unsigned char* texel, Rgb colour) {
    const int alpha = texel[3];
    std::uint32_t out = kOpaque;
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        // With texel 200, colour 128, alpha 128 and 50 underneath, `lit` is 100 and `mixed` is 75.
        // The two weights add up to 255, so a result never spills into the next channel.
        const int lit = texel[c] * channel(colour, shift) / 255;
        const int mixed = (lit * alpha + channel(under, shift) * (255 - alpha)) / 255;
        out |= static_cast<std::uint32_t>(mixed) << shift;
    }
    return out;
}

void drawGlyph(GamePicture& picture, const GameGlyph& glyph, const GameTextLine& line,
               const GlyphPicture& glyphs, int zoom) {
    // Byte 65 is column 1, row 4; in a 256 x 256 picture its cell starts at 16, 64.
    const int cellLeft = (glyph.byte & 15) * glyphs.width / 16;
    const int cellTop = (glyph.byte >> 4) * glyphs.height / 16;
    const int cellWidth = glyphs.width / 16;
    const int cellHeight = glyphs.height / 16;
    const int boxWidth = line.boxWidth * zoom;
    const int boxHeight = line.boxHeight * zoom;
    const int left = glyph.x * zoom;
    const int top = glyph.y * zoom;
    for (int y = 0; y < boxHeight && top + y < picture.height; ++y) {
        // Samples at the middle of each target pixel, which stays inside the cell: 16 rows shrunk
        // to 8 read rows 1, 3 and so on to 15.
        const int sourceY = cellTop + (2 * y + 1) * cellHeight / (2 * boxHeight);
        const unsigned char* sourceRow =
            &glyphs.rgba[static_cast<size_t>(sourceY) * glyphs.width * 4];
        std::uint32_t* row = &picture.pixels[static_cast<size_t>(top + y) * picture.width];
        for (int x = 0; x < boxWidth && left + x < picture.width; ++x) {
            const int sourceX = cellLeft + (2 * x + 1) * cellWidth / (2 * boxWidth);
            row[left + x] =
                blend(row[left + x], sourceRow + static_cast<ptrdiff_t>(sourceX) * 4, glyph.colour);
        }
    }
}

void drawCutMark(GamePicture& picture, int x, int zoom) {
    for (int y = 0; y < picture.height; ++y) {
        // Dashes and gaps are 2 * zoom rows each: at zoom 2, rows 0 to 3 are drawn and 4 to 7
        // skipped.
        if ((y / (2 * zoom)) % 2 != 0)
            continue;
        for (int dx = 0; dx < zoom && x + dx < picture.width; ++dx)
            picture.pixels[static_cast<size_t>(y) * picture.width + x + dx] = kOpaque | kCutMark;
    }
}

}  // namespace

GamePicture drawGameLine(const GameTextLine& line, const GlyphPicture& glyphs, int zoom) {
    GamePicture picture;
    picture.width = line.width * zoom;
    picture.height = line.height * zoom;
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height,
                          kOpaque | line.background);
    // Below 16 pixels a side, a cell would have no whole pixel, so the glyphs are left out.
    if (glyphs.width >= 16 && glyphs.height >= 16)
        for (const GameGlyph& glyph : line.glyphs) drawGlyph(picture, glyph, line, glyphs, zoom);
    // A negative `cutX` means no mark.
    if (line.cutX >= 0)
        drawCutMark(picture, line.cutX * zoom, zoom);
    return picture;
}

}  // namespace gly
