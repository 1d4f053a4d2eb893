// Decodes the game's glyph picture with stb_image, which reads only TGA and
// JPEG here and only from memory.
#include <memory>
#include <string>

#include "files/game_glyphs.h"
#include "files/jpeg_tables.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace gly {
namespace {

// Lets a unique_ptr give the pixels back through stb_image's own free function on every way out of
// the decoder.
struct PixelsFree {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

std::string sidesText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

Outcome<GlyphPicture> decodeGlyphPicture(std::span<const unsigned char> bytes) {
    if (bytes.size() > kLargestGlyphEntryBytes)
        return Failure{"it is larger than " + std::to_string(kLargestGlyphEntryBytes) + " bytes"};
    // Comes before the size query too, because stb_image already builds the Huffman tables that
    // precede the frame header while looking for the size.
    if (!jpegHuffmanTablesFit(bytes))
        return Failure{"it is damaged (a Huffman table holds more than 256 codes)"};
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels))
        return Failure{"it is no TGA or JPEG picture"};
    // These sides come from the header alone, so an oversized picture is refused before memory for
    // its pixels is allocated.
    if (width < 1 || height < 1 || width > kLargestGlyphPictureSide ||
        height > kLargestGlyphPictureSide)
        return Failure{"it is " + sidesText(width, height) + " pixels, more than " +
                       sidesText(kLargestGlyphPictureSide, kLargestGlyphPictureSide)};
    // The final 4 forces RGBA output; `channels` still receives the file's own count, so it must
    // not be used to size the buffer.
    const std::unique_ptr<unsigned char, PixelsFree> pixels(
        stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4));
    if (!pixels)
        return Failure{std::string("it is damaged (") + stbi_failure_reason() + ")"};
    GlyphPicture picture{width, height, {}};
    // Widening the first factor keeps the whole product in size_t; 2 x 3 pixels copy 24 bytes.
    picture.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return picture;
}

}  // namespace gly
