// The program's own GIF writer read back with giflib: the screen, the
// colour table, the loop block, and each picture's rectangle, delay and
// every pixel, for animations small, many-pictured and noisy.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include "files/gif_writer.h"

namespace gly::testing {
namespace {

// A GIF as giflib reads it, in the writer's terms.
struct Decoded {
    IndexedAnimation animation;
    int tableSize = 0;
    int loops = -1;  // the Netscape block's count; -1 without one
    // One entry per picture, in the same order as the animation's pictures.
    std::vector<int> disposals;
};

// Refers to the file's bytes without owning them, so they must outlive the reading; `at` is the
// offset of the next unread byte.
struct Source {
    const std::string& bytes;
    size_t at = 0;
};

// giflib's read callback. Near the end it hands over what is left and returns that smaller count,
// by which giflib notices a file that stops too soon.
int readSource(GifFileType* gif, GifByteType* into, int count) {
    auto* source = static_cast<Source*>(gif->UserData);
    const size_t taken = std::min<size_t>(count, source->bytes.size() - source->at);
    std::memcpy(into, source->bytes.data() + source->at, taken);
    source->at += taken;
    return static_cast<int>(taken);
}

// The loop count of a Netscape block among a picture's extension blocks.
int loopCount(const SavedImage& image) {
    // Looks at pairs, the application block and the data block after it, so the loop stops one
    // short of the end.
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
        // The byte counts are checked ahead of the bytes they cover, so a short block is never
        // read past its end.
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
            data.Bytes[0] == 1)
            return data.Bytes[1] | data.Bytes[2] << 8;
    }
    return -1;
}

Decoded decode(const std::string& bytes) {
    // Declared before `gif` so that it is destroyed after it, since giflib keeps a pointer to it.
    Source source{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpen(&source, readSource, &error), [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    Decoded decoded;
    // A null handle is caught before DGifSlurp sees it. ADD_FAILURE lets the function return a
    // value, which ASSERT would not, and the caller's checks then fail on the empty result.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) {
        ADD_FAILURE() << "giflib refuses the file: " << GifErrorString(gif ? gif->Error : error);
        return decoded;
    }
    decoded.animation.width = gif->SWidth;
    decoded.animation.height = gif->SHeight;
    decoded.tableSize = gif->SColorMap ? gif->SColorMap->ColorCount : 0;
    for (int i = 0; i < decoded.tableSize; ++i) {
        const GifColorType& c = gif->SColorMap->Colors[i];
        // Packs a colour as 0xRRGGBB: 12, 34 and 56 become 0x123456.
        decoded.animation.colours.push_back(Rgb(c.Red) << 16 | Rgb(c.Green) << 8 | c.Blue);
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& d = image.ImageDesc;
        GraphicsControlBlock control{};
        EXPECT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
        // These checks hold for every picture of every case: no transparent index, rows in plain
        // order, and no colour table of its own.
        EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
        EXPECT_FALSE(d.Interlace);
        EXPECT_EQ(d.ColorMap, nullptr);
        decoded.disposals.push_back(control.DisposalMode);
        // RasterBits holds one byte per pixel, row by row. It belongs to giflib and goes when the
        // handle closes, so the pixels are copied.
        decoded.animation.pictures.push_back(
            {d.Left, d.Top, d.Width, d.Height,
             std::vector<std::uint8_t>(image.RasterBits, image.RasterBits + d.Width * d.Height),
             control.DelayTime});
    }
    // giflib attaches extension blocks to the picture that follows them, so a loop block written
    // ahead of the pictures turns up with the first.
    if (gif->ImageCount > 0)
        decoded.loops = loopCount(gif->SavedImages[0]);
    return decoded;
}

// A picture whose index at (x, y) is `index(x, y)`.
IndexedPicture picture(int left, int top, int width, int height, int delay,
                       const std::function<int(int, int)>& index) {
    IndexedPicture made{left, top, width, height, {}, delay};
    // Row by row, as a GIF stores its pixels. x and y count from the picture's own corner, not the
    // screen's, and the index must fit a byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            made.pixels.push_back(static_cast<std::uint8_t>(index(x, y)));
    return made;
}

// Indexes as the row shows them: fill, lines at top and bottom, and cells
// of one colour in runs (the long repeats LZW packs hardest).
int rowIndex(int x, int y) {
    if (y == 0 || y == kRowHeight - 1)
        return 1;
    // Every third cell of 24 pixels is filled, from y 6 to 16: x 0 to 23 gets index 2, and x 72 to
    // 95 gets 2 + 3 % kPaletteSize. The rest is fill, index 0.
    return (x / 24) % 3 == 0 && y > 5 && y < 17 ? 2 + (x / 24) % kPaletteSize : 0;
}

// Indexes 0 to 255 with no pattern LZW could shorten, so the table fills.
std::function<int(int, int)> noise(unsigned seed) {
    // The generator is shared because the lambda is const and std::function copies it; the copies
    // go on with one sequence. The fixed seed gives the same picture on every run.
    auto random = std::make_shared<std::minstd_rand>(seed);
    return [random](int, int) { return static_cast<int>((*random)() % 256); };
}

std::vector<Rgb> greyRamp(int count) {
    std::vector<Rgb> colours;
    for (int i = 0; i < count; ++i) colours.push_back(Rgb(i) * 0x010101);
    return colours;
}

TEST(GifWriter, GiflibReadsBackEveryPictureAndPixel) {
    struct Case {
        std::string what;
        IndexedAnimation animation;
        int tableSize;  // the colours padded to a power of two
    };
    // The cases aim at the edges: delays of 0 and of 65535, the most that 16 bits hold, pictures
    // of one pixel, and a single colour, whose table still needs two entries. GIF codes end at 12
    // bits, so the table has 4096 places, and 301 x 203 pixels of noise fill it many times.
    const std::vector<Case> cases = {
        {"one picture of the row",
         {kRowWidth,
          kRowHeight,
          animationColours(),
          {picture(0, 0, kRowWidth, kRowHeight, 25, rowIndex)}},
         16},
        {"many pictures at their rectangles",
         {kRowWidth,
          kRowHeight,
          animationColours(),
          {picture(0, 0, kRowWidth, kRowHeight, 2, rowIndex),
           picture(24, 6, 24, 11, 7, [](int x, int) { return 3 + x % 2; }),
           picture(383, 22, 1, 1, 300, [](int, int) { return 1 + kPaletteSize; }),
           picture(0, 1, 200, 21, 0, [](int x, int y) { return rowIndex(x + 5, y + 1); }),
           picture(100, 3, 3, 19, 65535,
                   [](int x, int y) { return (x * y) % (2 + kPaletteSize); })}},
         16},
        {"256 colours of noise filling the code table again and again",
         {301,
          203,
          greyRamp(256),
          {picture(0, 0, 301, 203, 4, noise(7)), picture(17, 9, 250, 150, 5, noise(8))}},
         256},
        {"two colours in runs of every length",
         {97,
          61,
          {0x000000, 0xFFFFFF},
          {picture(0, 0, 97, 61, 10, [](int x, int y) { return (x + y * 97) % 13 < (y % 11); })}},
         2},
        {"1x1 of one colour",
         {1, 1, {0x123456}, {picture(0, 0, 1, 1, 3, [](int, int) { return 0; })}},
         2},
    };
    // One writer encodes the cases in turn, so anything it carried over from one would show in the
    // next.
    GifWriter writer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome<std::string> written = writer.encode(c.animation, AnimationFormat::Gif);
        ASSERT_TRUE(written) << written.reason();
        EXPECT_EQ(written->substr(0, 6), "GIF89a");
        const Decoded decoded = decode(*written);
        EXPECT_EQ(decoded.animation.width, c.animation.width);
        EXPECT_EQ(decoded.animation.height, c.animation.height);
        EXPECT_EQ(decoded.tableSize, c.tableSize);
        std::vector<Rgb> padded = c.animation.colours;
        // Unused places in the table are expected to be black: the single colour 0x123456 becomes
        // that colour and 0.
        padded.resize(c.tableSize, 0);
        EXPECT_EQ(decoded.animation.colours, padded);
        // A count of 0 means that the animation repeats without end; -1 would mean that the block
        // is missing.
        EXPECT_EQ(decoded.loops, 0);
        ASSERT_EQ(decoded.animation.pictures.size(), c.animation.pictures.size());
        for (size_t i = 0; i < c.animation.pictures.size(); ++i) {
            SCOPED_TRACE("picture " + std::to_string(i));
            const IndexedPicture& want = c.animation.pictures[i];
            const IndexedPicture& got = decoded.animation.pictures[i];
            EXPECT_EQ(std::tie(got.left, got.top, got.width, got.height, got.delay),
                      std::tie(want.left, want.top, want.width, want.height, want.delay));
            // EXPECT_TRUE keeps the message short, as EXPECT_EQ would print the pixel lists.
            EXPECT_TRUE(got.pixels == want.pixels) << "the pixels differ";
            EXPECT_EQ(decoded.disposals[i], DISPOSE_DO_NOT);
        }
    }
}

}  // namespace
}  // namespace gly::testing
