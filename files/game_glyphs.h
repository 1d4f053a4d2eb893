#pragma once
// The glyph picture the game draws player names with, found in the game's
// data packs, or Glyphane's stand-in face when there is no game, no pack
// holds the picture or it cannot be used. The picture is a 16 x 16 grid of
// glyph cells: byte b is drawn from row b >> 4, column b & 15. A glyph's
// colour is multiplied by the text's colour and blended by its alpha.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/outcome.h"

namespace gly {

// The picture's entry in the packs, without its extension: ".tga" is looked
// for in every pack first, then ".jpg".
inline constexpr std::string_view kGlyphPictureEntry = "gfx/2d/hudchars";
// The largest picture entry read, and the largest picture decoded.
inline constexpr std::size_t kLargestGlyphEntryBytes = std::size_t{16} * 1024 * 1024;
inline constexpr int kLargestGlyphPictureSide = 4096;

struct GlyphPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // 4 bytes a pixel, rows top down
};

struct GameGlyphs {
    GlyphPicture picture;
    bool standIn = true;
    std::string note;  // one line for the status bar, saying where the glyphs come from
};

// The game's glyph picture from the *.pk3 packs in `gameFolder` (an empty
// path: no game). Packs are searched in reverse order of their names, so a
// later name replaces an earlier one. A pack that cannot be opened is
// passed over, as the game passes it over, but is named when no other pack
// holds the picture.
GameGlyphs loadGameGlyphs(const std::filesystem::path& gameFolder);

// Glyphane's own face: 256 x 256, white glyphs with their coverage as alpha
// for the bytes 32 to 126 in cells of 16 x 16, every other cell empty.
const GlyphPicture& standInGlyphs();

// A TGA or JPEG picture (a JPEG is opaque) as 4 bytes a pixel; refused when
// a side is larger than kLargestGlyphPictureSide.
Outcome<GlyphPicture> decodeGlyphPicture(std::span<const unsigned char> bytes);

}  // namespace gly
