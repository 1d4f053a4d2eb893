// The program's own GIF writer: the exact bytes of a tiny animation and the
// animations it refuses. Decoding with giflib is in gif_writer_giflib_test.cpp.

#include "files/gif_writer.h"

#include <gtest/gtest.h>

namespace gly::testing {
namespace {

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values) out.push_back(static_cast<char>(value));
    return out;
}

TEST(GifWriter, WritesATinyAnimationByteForByte) {
    IndexedAnimation animation;
    animation.width = 2;
    animation.height = 2;
    animation.colours = {0xFF0000, 0x0000FF};
    animation.pictures = {{0, 0, 2, 2, {0, 1, 1, 0}, 10}, {1, 1, 1, 1, {1}, 300}};
    // Worked by hand: 2 colours give 2-bit indexes, codes of 3 bits from the
    // clear code 4 (end code 5), 4 bits once code 8 is made.
    const std::string expected =
        "GIF89a" + bytesOf({2, 0, 2, 0, 0xF0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF}) +  // screen, table
        bytesOf({0x21, 0xFF, 11}) + "NETSCAPE2.0" + bytesOf({3, 1, 0, 0, 0}) +  // loop forever
        bytesOf({0x21, 0xF9, 4, 4, 10, 0, 0, 0}) +                              // 10/100 s
        bytesOf({0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0}) +                            // at 0,0 2x2
        bytesOf({2, 3, 0x44, 0x02, 0x05, 0}) +           // clear 0 1 1, then 0 and end in 4 bits
        bytesOf({0x21, 0xF9, 4, 4, 0x2C, 0x01, 0, 0}) +  // 300/100 s
        bytesOf({0x2C, 1, 0, 1, 0, 1, 0, 1, 0, 0}) +     // at 1,1 1x1
        bytesOf({2, 2, 0x4C, 0x01, 0}) +                 // clear 1 end
        bytesOf({0x3B});
    GifWriter writer;
    const Outcome<std::string> written = writer.encode(animation, AnimationFormat::Gif);
    ASSERT_TRUE(written) << written.reason();
    EXPECT_EQ(*written, expected);
}

TEST(GifWriter, RefusesWhatAGifCannotHold) {
    const IndexedAnimation good{4, 3, {0x000000, 0xFFFFFF}, {{1, 1, 2, 2, {0, 1, 1, 0}, 5}}};
    struct Case {
        std::string what;
        void (*spoil)(IndexedAnimation&);
    };
    const std::vector<Case> cases = {
        {"no colours", [](IndexedAnimation& a) { a.colours.clear(); }},
        {"257 colours", [](IndexedAnimation& a) { a.colours.resize(257); }},
        {"a screen wider than 16 bits", [](IndexedAnimation& a) { a.width = 0x10000; }},
        {"an empty screen", [](IndexedAnimation& a) { a.height = 0; }},
        {"a picture past the right edge", [](IndexedAnimation& a) { a.pictures[0].left = 3; }},
        {"a picture above the top", [](IndexedAnimation& a) { a.pictures[0].top = -1; }},
        {"a picture of no pixels",
         [](IndexedAnimation& a) { a.pictures[0] = {0, 0, 0, 0, {}, 5}; }},
        {"pixels short of the rectangle",
         [](IndexedAnimation& a) { a.pictures[0].pixels.pop_back(); }},
        {"an index beyond the table", [](IndexedAnimation& a) { a.pictures[0].pixels[3] = 2; }},
    };
    GifWriter writer;
    ASSERT_TRUE(writer.encode(good, AnimationFormat::Gif));
    EXPECT_FALSE(writer.encode(good, AnimationFormat::Png));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IndexedAnimation spoilt = good;
        c.spoil(spoilt);
        const Outcome<std::string> written = writer.encode(spoilt, AnimationFormat::Gif);
        ASSERT_FALSE(written);
        EXPECT_NE(written.reason().find("could not be made"), std::string::npos);
    }
}

}  // namespace
}  // namespace gly::testing
