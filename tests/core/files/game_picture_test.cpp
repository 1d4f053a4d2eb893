// The Game View's pixels: each glyph's cell of the grid stretched over its
// character box, coloured and blended, and the cut mark.

#include "files/game_picture.h"

#include <gtest/gtest.h>

namespace gly {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

// A made-up 16x16 grid of 8x8 cells: "A" all white, "B" white in its left
// half, "C" half transparent grey; every other cell empty.
GlyphPicture madeUpGlyphs() {
    GlyphPicture picture{128, 128, std::vector<unsigned char>(128 * 128 * 4, 0)};
    auto fill = [&](unsigned char byte, int width, unsigned char grey, unsigned char alpha) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < width; ++x) {
                unsigned char* texel =
                    &picture.rgba[((byte >> 4) * 8 + y) * 128 * 4 + ((byte & 15) * 8 + x) * 4];
                texel[0] = texel[1] = texel[2] = grey;
                texel[3] = alpha;
            }
        }
    };
    fill('A', 8, 255, 255);
    fill('B', 4, 255, 255);
    fill('C', 8, 128, 128);
    return picture;
}

TEST(GamePicture, StretchesEachCellOverItsBoxInTheGlyphsColour) {
    const GameTextLine line =
        layOutGameText("^1AB^2C", GamePlace::Scoreboard, GameNameRules::Codes::AnyByte);
    for (int zoom : kGameZooms) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        const GamePicture picture = drawGameLine(line, madeUpGlyphs(), zoom);
        ASSERT_EQ(picture.width, line.width * zoom);
        ASSERT_EQ(picture.height, line.height * zoom);
        const int top = (4 + 8) * zoom;  // half way down the boxes
        EXPECT_EQ(picture.at(0, 0), kOpaque | line.background);
        EXPECT_EQ(picture.at(9 * zoom, top), 0xFFFF0000u) << "A, red";
        EXPECT_EQ(picture.at(17 * zoom, top), 0xFFFF0000u) << "B's left half";
        EXPECT_EQ(picture.at(23 * zoom, top), kOpaque | line.background) << "B's right half";
        // C: grey 128 times green, half over the row's fill.
        const std::uint32_t c = picture.at(28 * zoom, top);
        EXPECT_NEAR(static_cast<int>((c >> 8) & 0xFF), (128 * 128 + 0x26 * 127) / 255, 1);
    }
}

TEST(GamePicture, MarksTheCut) {
    const GameTextLine line =
        layOutGameText(std::string(20, 'A'), GamePlace::Scoreboard, GameNameRules::Codes::AnyByte);
    const GamePicture picture = drawGameLine(line, madeUpGlyphs(), 2);
    EXPECT_EQ(picture.at(line.cutX * 2, 0), kOpaque | kCutMark);
    EXPECT_EQ(picture.at(line.cutX * 2 + 1, 1), kOpaque | kCutMark);
    EXPECT_EQ(picture.at(line.cutX * 2 + 4, 20), kOpaque | line.background)
        << "nothing drawn past it";
}

TEST(GamePicture, PictureTooSmallForAGridDrawsNoGlyphs) {
    const GameTextLine line = layOutGameText("AB", GamePlace::Chat, GameNameRules::Codes::AnyByte);
    const GamePicture picture =
        drawGameLine(line, GlyphPicture{8, 8, std::vector<unsigned char>(256)}, 1);
    EXPECT_EQ(picture.at(9, 6), kOpaque | line.background);
}

}  // namespace
}  // namespace gly
