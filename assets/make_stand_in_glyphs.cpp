// Draws Glyphane's stand-in face at build time: the bytes 32 to 126 of a
// bold monospaced TrueType font in a 16 x 16 grid of 16 x 16 cells, as
// coverage, and writes the C++ source that defines kStandInCoverage
// (files/stand_in_coverage.h). The game squeezes a cell to 8 x 16 pixels
// for the scoreboard, so each glyph is drawn twice as wide as it is meant
// to look. Built and run with the building machine's own compiler, also
// when the program is cross-built.
//
//   make_stand_in_glyphs FONT.ttf OUT.cpp

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace {

constexpr int kCell = 16;
constexpr int kSide = 16 * kCell;
constexpr int kFirstDrawn = 32;
constexpr int kLastDrawn = 126;
// The glyphs' height from the font's ascent to its descent, in pixels.
constexpr float kLineHeight = 16.0f;
// How much wider than tall a glyph is drawn, undone by the game's squeeze.
constexpr float kWidening = 2.0f;

using Coverage = std::vector<unsigned char>;

// Draws byte `c` into its cell, its advance centred and its baseline at the
// font's ascent.
void drawGlyph(const stbtt_fontinfo& font, int c, Coverage& coverage) {
    const float scaleY = stbtt_ScaleForPixelHeight(&font, kLineHeight);
    const float scaleX = scaleY * kWidening;
    int ascent = 0, descent = 0, gap = 0, advance = 0, bearing = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
    const float penX = (kCell - advance * scaleX) / 2;
    const int penColumn = static_cast<int>(std::floor(penX));
    const int baseline = static_cast<int>(std::lround(ascent * scaleY));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(&font, c, scaleX, scaleY, penX - penColumn, 0, &x0, &y0,
                                        &x1, &y1);
    const int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0)
        return;
    Coverage glyph(static_cast<size_t>(width) * height);
    stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), width, height, width, scaleX, scaleY,
                                      penX - penColumn, 0, c);
    const int cellX = (c & 15) * kCell, cellY = (c >> 4) * kCell;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int inX = penColumn + x0 + x, inY = baseline + y0 + y;
            if (inX < 0 || inX >= kCell || inY < 0 || inY >= kCell)
                continue;
            coverage[static_cast<size_t>(cellY + inY) * kSide + cellX + inX] =
                glyph[static_cast<size_t>(y) * width + x];
        }
    }
}

std::string sourceOf(const Coverage& coverage, const std::string& fontName) {
    std::string source = "// Drawn from " + fontName +
                         " by assets/make_stand_in_glyphs.cpp at build time.\n"
                         "#include \"files/stand_in_coverage.h\"\n\n"
                         "namespace gly {\n\n"
                         "const unsigned char kStandInCoverage[kStandInSide * kStandInSide] = {\n";
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            source += std::to_string(coverage[static_cast<size_t>(row) * kSide + column]) + ",";
        source += "\n";
    }
    source += "};\n\n}  // namespace gly\n";
    return source;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUT.cpp\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> fontBytes{std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>()};
    stbtt_fontinfo font;
    if (fontBytes.empty() || !stbtt_InitFont(&font, fontBytes.data(), 0)) {
        std::fprintf(stderr, "%s: %s is no TrueType font\n", argv[0], argv[1]);
        return 1;
    }
    Coverage coverage(static_cast<size_t>(kSide) * kSide);
    for (int c = kFirstDrawn; c <= kLastDrawn; ++c) drawGlyph(font, c, coverage);
    const std::string fontPath = argv[1];
    std::ofstream out(argv[2], std::ios::binary);
    out << sourceOf(coverage, fontPath.substr(fontPath.find_last_of('/') + 1));
    if (!out.flush()) {
        std::fprintf(stderr, "%s: %s could not be written\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
