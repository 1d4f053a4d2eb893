#include "files/game_glyphs.h"

#include <gtest/gtest.h>

#include "file_helpers.h"
#include "pack_helpers.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Every channel is 00 or FF, so roughly() leaves these values as they are and one constant serves
// for both a TGA and a lossy JPEG.
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF,
                        kWhite = 0xFFFFFFFF;
const std::string kStandInNote = ": the Game View draws Glyphane's stand-in face.";

std::string tgaOf(std::uint32_t colour) {
    return tgaBytes(16, 16, filledPixels(16, 16, colour));
}

std::string jpegOf(std::uint32_t colour) {
    return jpegBytes(16, 16, filledPixels(16, 16, colour));
}

// The colour of a picture's first pixel, as 0xRRGGBBAA.
std::uint32_t firstColour(const GlyphPicture& picture) {
    // 0 equals none of the colours above, whose alpha is FF, so a picture without pixels fails the
    // comparison instead of being read past its end.
    if (picture.rgba.size() < 4)
        return 0;
    // The first byte is widened before the shift so that its top bit lands in an unsigned value;
    // the other bytes stay below bit 24 and fit an int.
    return static_cast<std::uint32_t>(picture.rgba[0]) << 24 | picture.rgba[1] << 16 |
           picture.rgba[2] << 8 | picture.rgba[3];
}

// A JPEG's colours come back near the ones written.
std::uint32_t roughly(std::uint32_t colour) {
    std::uint32_t rounded = 0;
    for (int shift : {24, 16, 8, 0}) {
        const std::uint32_t channel = colour >> shift & 0xFF;
        // Snaps a channel to the nearer end: 0xF01020C0 becomes 0xFF0000FF.
        rounded |= (channel >= 0x80 ? 0xFFu : 0u) << shift;
    }
    return rounded;
}

TEST(GameGlyphs, DecodesTgaWithItsAlphaAndJpegAsOpaque) {
    std::vector<unsigned char> pixels = filledPixels(32, 16, 0x10203040);
    // Byte 127 is the alpha of pixel 31 in a row of 32. Changing one corner also makes a flipped
    // or mirrored picture differ from the source.
    pixels[4 * 31 + 3] = 0;  // the top row's last pixel transparent
    const std::string tga = tgaBytes(32, 16, pixels);
    const auto fromTga =
        decodeGlyphPicture({reinterpret_cast<const unsigned char*>(tga.data()), tga.size()});
    // The failure must be ruled out first, as the lines below dereference the result.
    ASSERT_EQ(failureOf(fromTga), std::nullopt);
    EXPECT_EQ(fromTga->width, 32);
    EXPECT_EQ(fromTga->height, 16);
    EXPECT_EQ(fromTga->rgba, pixels);

    // The source alpha is C0, but JPEG carries no alpha, so each decoded pixel must come back with
    // 255.
    const std::string jpeg = jpegBytes(32, 16, filledPixels(32, 16, 0xF01020C0));
    const auto fromJpeg =
        decodeGlyphPicture({reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size()});
    ASSERT_EQ(failureOf(fromJpeg), std::nullopt);
    EXPECT_EQ(fromJpeg->width, 32);
    ASSERT_EQ(fromJpeg->rgba.size(), 32u * 16 * 4);
    EXPECT_EQ(roughly(firstColour(*fromJpeg)), 0xFF0000FFu);
    // Starts at the first alpha byte and steps a whole pixel. ASSERT stops at the first wrong one
    // instead of reporting up to 512.
    for (std::size_t alpha = 3; alpha < fromJpeg->rgba.size(); alpha += 4)
        ASSERT_EQ(fromJpeg->rgba[alpha], 255);
}

// Gives each test an empty folder of its own. load() reads the folder anew, so a test can add or
// replace packs between two calls.
class GameFolder : public ::testing::Test {
  protected:
    void pack(const std::string& name, const std::vector<PackEntry>& entries) {
        writeBytes(folder.path() / name, zipBytes(entries));
    }
    GameGlyphs load() const { return loadGameGlyphs(folder.path()); }
    TempFolder folder;
};

TEST_F(GameFolder, LastPackByNameWinsAndTgaBeforeJpegInAnyPack) {
    struct Case {
        std::string what;
        std::vector<std::pair<std::string, std::vector<PackEntry>>> packs;
        std::uint32_t colour;
        std::string note;
    };
    // In byte order "PAK2" sorts before "pak1", so the second case would give red if letter case
    // counted. In the first case zz.pk3 sorts last but holds no picture, so pak1.pk3 still wins.
    const std::vector<Case> cases = {
        {"later name wins",
         {{"pak0.pk3", {{"gfx/2d/hudchars.tga", tgaOf(kRed)}}},
          {"pak1.pk3", {{"gfx/2d/hudchars.tga", tgaOf(kGreen), true}}},
          {"zz.pk3", {{"readme.txt", "no picture"}}}},
         kGreen,
         "Glyphs from pak1.pk3."},
        {"names compare without letter case",
         {{"pak1.pk3", {{"gfx/2d/hudchars.tga", tgaOf(kRed)}}},
          {"PAK2.PK3", {{"GFX\\2D\\HUDCHARS.TGA", tgaOf(kBlue)}}}},
         kBlue,
         "Glyphs from PAK2.PK3."},
        {"a TGA in an earlier pack before a JPEG in a later one",
         {{"pak0.pk3", {{"gfx/2d/hudchars.tga", tgaOf(kRed)}}},
          {"zz.pk3", {{"gfx/2d/hudchars.jpg", jpegOf(kWhite)}}}},
         kRed,
         "Glyphs from pak0.pk3."},
        {"a JPEG when no pack holds a TGA",
         {{"pak0.pk3", {{"gfx/2d/hudchars.jpg", jpegOf(kRed)}}},
          {"pak1.pk3", {{"gfx/2d/hudchars.jpg", jpegOf(kBlue), true}}},
          {"pak2.pk3", {{"gfx/2d/hudchars.png", tgaOf(kGreen)}}}},
         kBlue,
         "Glyphs from pak1.pk3."},
        {"a pack that cannot be opened is passed over",
         {{"pak0.pk3", {{"gfx/2d/hudchars.tga", tgaOf(kGreen)}}}},
         kGreen,
         "Glyphs from pak0.pk3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the packs of one case cannot decide the next.
        TempFolder game;
        for (const auto& [name, entries] : c.packs)
            writeBytes(game.path() / name, zipBytes(entries));
        // Three decoys that sort after every pack: a file that is no zip, a folder with a pack's
        // ending, and a proper zip with another ending. The zip's picture is white, which no case
        // expects.
        writeBytes(game.path() / "zzz_broken.pk3", "no zip");
        fs::create_directories(game.path() / "zzzz_folder.pk3");
        writeBytes(game.path() / "zzzzz.txt", zipBytes({{"gfx/2d/hudchars.tga", tgaOf(kWhite)}}));
        const GameGlyphs glyphs = loadGameGlyphs(game.path());
        EXPECT_FALSE(glyphs.standIn);
        EXPECT_EQ(glyphs.note, c.note);
        EXPECT_EQ(glyphs.picture.width, 16);
        EXPECT_EQ(roughly(firstColour(glyphs.picture)), c.colour);
    }
}

TEST_F(GameFolder, WithoutGameOrPictureTheStandInComesWithItsReason) {
    EXPECT_EQ(loadGameGlyphs({}).note, "No game folder" + kStandInNote);
    EXPECT_EQ(load().note, "No pack in the game folder holds the glyph picture" + kStandInNote);
    // Both entries miss on one point: the first has the wrong ending, the second lacks the gfx/2d
    // folder.
    pack("pak0.pk3", {{"gfx/2d/hudchars.png", tgaOf(kRed)}, {"hudchars.tga", tgaOf(kRed)}});
    EXPECT_EQ(load().note, "No pack in the game folder holds the glyph picture" + kStandInNote);
    // A broken pack is passed over quietly when another supplies the picture; here none does, so
    // its error becomes the reason in the note.
    writeBytes(folder.path() / "pak1.pk3", "");
    EXPECT_EQ(load().note,
              "pak1.pk3 cannot be read (it is too short to be a zip file)" + kStandInNote);
    const GameGlyphs missing = loadGameGlyphs(folder.path() / "none");
    EXPECT_TRUE(missing.standIn);
    // Just the start and end of the note are compared, which leaves the wording of the folder
    // error open.
    EXPECT_TRUE(missing.note.starts_with("The game folder cannot be read ("));
    EXPECT_TRUE(missing.note.ends_with(kStandInNote));
    EXPECT_EQ(load().picture.rgba, standInGlyphs().rgba);
}

// A picture entry that cannot be used: the reason decoding gives, and the
// stand-in with a note naming the pack.
TEST_F(GameFolder, UnusablePictureGivesTheStandInWithTheReason) {
    std::string huge = tgaOf(kRed);
    // Bytes 12 to 15 of a TGA header hold width and height. The pixel data stays 16 x 16, so the
    // refusal has to come from the header's numbers.
    setU16(huge, 12, 60000);
    setU16(huge, 14, 5000);
    // 4097 pixels are few in all, which shows that the limit holds for each side and not for the
    // area.
    std::string wide = tgaBytes(4097, 1, filledPixels(4097, 1, kRed));
    // A Huffman table claiming 16 + 255 + 255 codes, more than the 256 there is room for.
    std::string overlong = jpegOf(kRed);
    // FF C4 marks a Huffman table. Two length bytes and one id byte follow, so the 16 counts of
    // codes per bit length lie at table + 5 to table + 20; the first and the last two are
    // overwritten.
    const std::size_t table = overlong.find("\xFF\xC4");
    overlong[table + 5] = 16;
    overlong[table + 19] = overlong[table + 20] = '\xFF';
    struct Case {
        std::string what, bytes, reason;
    };
    const std::vector<Case> cases = {
        {"absurd dimensions", huge, "it is 60000 x 5000 pixels, more than 4096 x 4096"},
        {"one side too long", wide, "it is 4097 x 1 pixels, more than 4096 x 4096"},
        {"garbage", "this is no picture at all", "it is no TGA or JPEG picture"},
        {"nothing", "", "it is no TGA or JPEG picture"},
        {"JPEG head alone", jpegOf(kRed).substr(0, 2), "it is no TGA or JPEG picture"},
        {"Huffman table too long", overlong,
         "it is damaged (a Huffman table holds more than 256 codes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failureOf(decodeGlyphPicture(
                      {reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()})),
                  c.reason);
        // Replaces the pack of the case before. The damaged JPEG is stored under a .tga name and
        // still gives the JPEG reason, so the bytes decide the format and not the ending.
        pack("pak0.pk3", {{"gfx/2d/hudchars.tga", c.bytes, true}});
        const GameGlyphs glyphs = load();
        EXPECT_TRUE(glyphs.standIn);
        EXPECT_EQ(glyphs.note,
                  "The glyph picture in pak0.pk3 cannot be used (" + c.reason + ")" + kStandInNote);
    }
}

TEST(GameGlyphs, StandInFaceIsWhiteGlyphsOfPrintableBytesOnly) {
    const GlyphPicture& face = standInGlyphs();
    ASSERT_EQ(face.width, 256);
    ASSERT_EQ(face.height, 256);
    ASSERT_EQ(face.rgba.size(), 256u * 256 * 4);
    // The coverage of each cell, summed.
    std::vector<int> coverage(256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * 256 + x) * 4;
            // The AND of the three channels is 255 only when each of them is, so transparent
            // pixels must be white too.
            ASSERT_EQ(face.rgba[at] & face.rgba[at + 1] & face.rgba[at + 2], 255);
            // The cell's number is the byte it draws: 'A' is 65, so row 4 and column 1, pixels 16
            // to 31 across and 64 to 79 down.
            coverage[(y / 16) * 16 + x / 16] += face.rgba[at + 3];
        }
    }
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        // Space, the control bytes and everything above '~' must have empty cells.
        EXPECT_EQ(coverage[byte] > 0, byte > ' ' && byte <= '~');
    }
    // 'A' covers more than '.' does.
    EXPECT_GT(coverage['A'], 4 * coverage['.']);
}

}  // namespace
}  // namespace gly::testing
