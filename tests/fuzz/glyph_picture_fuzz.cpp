// Glyph pictures of any bytes: decoding gives a picture within the bounds,
// with four bytes for each of its pixels, or a reason.

#include "files/game_glyphs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    using namespace gly::fuzzing;
    const Outcome<GlyphPicture> picture = decodeGlyphPicture({data, size});
    if (!picture) {
        require(!picture.reason().empty(), "a refused picture says why");
        return 0;
    }
    require(picture->width >= 1 && picture->width <= kLargestGlyphPictureSide &&
                picture->height >= 1 && picture->height <= kLargestGlyphPictureSide,
            "a decoded picture's sides are within the bounds");
    require(picture->rgba.size() == static_cast<size_t>(picture->width) * picture->height * 4,
            "four bytes a pixel");
    return 0;
}
