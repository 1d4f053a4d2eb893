/*
 * Turns indexed pictures into the bytes of one animated GIF, gathered in a string. The encoder
 * opens giflib on a write callback, then writes the screen with its shared colour table, the loop
 * block and the pictures, an order the format fixes. A failed write skips the remaining steps, and
 * giflib's error becomes the Failure. The string is complete only once the close has succeeded.
 */
#include "files/ui/gif_encoder.h"

#include <gif_lib.h>

#include <memory>

namespace gly {
namespace {

// The Netscape block that makes a GIF loop; a count of 0 loops forever.
constexpr char kLoopApplication[] = "NETSCAPE2.0";
constexpr GifByteType kLoopForever[] = {1, 0, 0};

// giflib's output callback: UserData is the string given to EGifOpen, and a return value other
// than count would be taken as a failed write.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifWriter = std::unique_ptr<GifFileType, GifCloser>;

struct ColourMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

Failure giflibFailure(int error) {
    const char* text = GifErrorString(error);
    return {"The animated picture could not be made: " +
            std::string(text ? text : "giflib failed") + "."};
}

// The colour table, grown to the power of two a GIF needs.
std::unique_ptr<ColorMapObject, ColourMapFree> colourMap(const std::vector<Rgb>& colours) {
    // Doubling from 2 gives 8 for five colours and leaves four at 4; the spare entries stay zero,
    // that is black.
    int size = 2;
    while (size < static_cast<int>(colours.size())) size *= 2;
    std::unique_ptr<ColorMapObject, ColourMapFree> map(GifMakeMapObject(size, nullptr));
    for (size_t i = 0; i < colours.size(); ++i) {
        map->Colors[i] = {static_cast<GifByteType>(colours[i] >> 16),
                          static_cast<GifByteType>(colours[i] >> 8),
                          static_cast<GifByteType>(colours[i])};
    }
    return map;
}

bool putLoop(GifFileType* gif) {
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kLoopApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putPicture(GifFileType* gif, const IndexedPicture& picture) {
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, picture.delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // The control block applies to the image that follows it, so it goes first; the null map makes
    // the image use the shared table.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK ||
        EGifPutImageDesc(gif, picture.left, picture.top, picture.width, picture.height, false,
                         nullptr) != GIF_OK) {
        return false;
    }
    for (int y = 0; y < picture.height; ++y) {
        auto* line = const_cast<GifPixelType*>(picture.pixels.data() + y * picture.width);
        if (EGifPutLine(gif, line, picture.width) != GIF_OK)
            return false;
    }
    return true;
}

}  // namespace

Outcome<std::string> GiflibEncoder::encode(const IndexedAnimation& animation,
                                           AnimationFormat format) {
    if (format != AnimationFormat::Gif)
        return Failure{"This build of Glyphane writes animated GIF pictures only."};
    std::string bytes;
    int error = 0;
    GifWriter gif(EGifOpen(&bytes, appendBytes, &error));
    if (!gif)
        return giflibFailure(error);
    // Extensions need GIF89, and the version goes out with the screen description, so it is chosen
    // before that.
    EGifSetGifVersion(gif.get(), true);
    const auto map = colourMap(animation.colours);
    bool written = EGifPutScreenDesc(gif.get(), animation.width, animation.height, 8, 0,
                                     map.get()) == GIF_OK &&
                   putLoop(gif.get());
    for (const IndexedPicture& picture : animation.pictures) {
        written = written && putPicture(gif.get(), picture);
    }
    if (!written)
        return giflibFailure(gif->Error);
    // Closing writes the trailer and can itself fail, so it is done by hand here; the release
    // keeps GifCloser, which drops the error, from closing a second time.
    GifFileType* closing = gif.release();
    if (EGifCloseFile(closing, &error) != GIF_OK)
        return giflibFailure(error);
    return bytes;
}

}  // namespace gly
