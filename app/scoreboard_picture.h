#pragma once
// The scoreboard picture behind the editor's cells, written down once: the
// top of the game's scoreboard with a team line, the column heads and an
// empty player row where the cells sit. The Linux build paints it with Qt
// when it is built; the Windows window paints it with GDI as it draws.
// Sizes are picture pixels at 96 DPI.

#include <array>
#include <cstdint>
#include <string_view>

namespace gly::scoreboard {

struct Rgb {
    std::uint8_t red, green, blue;
};

struct PixelBox {
    int left, top, width, height;
};

constexpr int kWidth = 384;
constexpr int kHeight = 91;

// A box shaded from one colour to the next at each stop, downwards or to
// the right, along a run from `start` to `end` (a stop's place is its share
// of the run).
struct Shade {
    struct Stop {
        double at;
        Rgb colour;
    };
    PixelBox box;
    bool downwards;
    int start, end;
    std::array<Stop, 3> stops;
    int stopCount;
};

// Lines one pixel thick and plain rows, filled with one colour.
struct Fill {
    PixelBox box;
    Rgb colour;
};

// Bold sans-serif words, their baseline's left end at (x, baseline).
struct Words {
    int x, baseline, pixels;
    Rgb colour;
    std::string_view text;
};

// Painted in this order: the shades, then the fills, then the words.
inline constexpr Shade kShades[] = {
    // The board darkens downwards.
    {{0, 0, kWidth, kHeight},
     true,
     0,
     kHeight,
     {{{0, {0x16, 0x18, 0x20}}, {1, {0x06, 0x07, 0x0B}}}},
     2},
    // The team line, lighter towards the right, where the "PREVIEW" label
    // pulses from black to white over it.
    {{0, 3, kWidth, 20},
     false,
     0,
     kWidth - 1,
     {{{0, {0x1C, 0x30, 0x66}}, {0.55, {0x30, 0x4C, 0x8C}}, {1, {0x80, 0x94, 0xBC}}}},
     3},
};

inline constexpr Fill kFills[] = {
    {{0, 22, kWidth, 1}, {0x5A, 0x78, 0xC0}},  // under the team line
    {{6, 45, 372, 1}, {0x50, 0x50, 0x58}},     // under the column heads
    // The player row the cells sit on (their tops at 51, 19 pixels high,
    // from x 21 onwards), a line above and below it.
    {{0, 49, kWidth, 23}, {0x20, 0x26, 0x34}},
    {{0, 49, kWidth, 1}, {0x34, 0x3C, 0x4E}},
    {{0, 71, kWidth, 1}, {0x34, 0x3C, 0x4E}},
};

// The column heads: Name over the cells, the others right of the sixteenth.
inline constexpr Rgb kHeadColour{0xD8, 0xC8, 0x78};
inline constexpr Words kWords[] = {
    {8, 17, 12, {0xE8, 0xEC, 0xF4}, "ALLIES"},
    {84, 17, 12, {0xB0, 0xBC, 0xD8}, "Players: 1   Score: 0"},
    {23, 42, 11, kHeadColour, "Name"},
    {224, 42, 11, kHeadColour, "Class"},
    {258, 42, 11, kHeadColour, "Score"},
    {294, 42, 11, kHeadColour, "Ping"},
};

}  // namespace gly::scoreboard
