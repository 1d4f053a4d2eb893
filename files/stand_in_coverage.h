#pragma once
// The stand-in face's glyphs as coverage, one byte a pixel (0 empty, 255
// covered), 256 x 256 pixels, rows top down. Drawn at build time from a bold
// monospaced font by assets/make_stand_in_glyphs.cpp, which writes the
// source file that defines it.

namespace gly {

inline constexpr int kStandInSide = 256;
extern const unsigned char kStandInCoverage[kStandInSide * kStandInSide];

}  // namespace gly
