#pragma once
// The eight palette colours of a coloured name, in palette-index order.

#include <array>
#include <cstdint>

namespace gly {

using Rgb = std::uint32_t;  // 0xRRGGBB

constexpr int kPaletteSize = 8;
constexpr int kWhite = 6;  // the default colour of a name
constexpr int kBlack = 7;

constexpr std::array<Rgb, kPaletteSize> kPaletteRgb = {
    0xFF0000,  // 0 red      (code 1)
    0x00FF00,  // 1 green    (code 2)
    0xFFFF00,  // 2 yellow   (code 3)
    0x0000FF,  // 3 blue     (code 4)
    0x00FFFF,  // 4 cyan     (code 5)
    0xFF00FF,  // 5 magenta  (code 6)
    0xFFFFFF,  // 6 white    (code 7)
    0x000000,  // 7 black    (code 0)
};

// Palette index selected by a colour code character: its code modulo 8,
// with code value 1 as red and 0 as black.
constexpr int paletteIndexOfCode(unsigned char codeChar) {
    return (codeChar % 8 + 7) % 8;
}

// The digit CellsToNameText writes for a palette index (black is 8, never 0).
constexpr char codeDigitOf(int paletteIndex) {
    return static_cast<char>('1' + paletteIndex);
}

constexpr bool isPaletteIndex(int index) {
    return index >= 0 && index < kPaletteSize;
}

}  // namespace gly
