#pragma once
// Data packs and glyph pictures made in the tests: zip files written byte
// by byte (so that a test can damage any field, and on every system), and
// TGA and JPEG pictures of known pixels.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gly::testing {

struct PackEntry {
    std::string name;
    std::string bytes;
    bool deflated = false;
};

// A zip file holding the entries in this order, without a comment.
std::string zipBytes(const std::vector<PackEntry>& entries);

// Where a zip file from zipBytes keeps its parts: the end record is its last
// 22 bytes; the directory's first entry is at directoryOffset.
struct ZipLayout {
    std::size_t endOffset;
    std::size_t directoryOffset;
};
ZipLayout zipLayoutOf(const std::string& zip);

// Offsets of fields in the end record and in a directory entry.
namespace zip_field {
inline constexpr std::size_t kEndSignature = 0, kEndEntries = 10, kEndDirectorySize = 12,
                             kEndDirectoryOffset = 16;
inline constexpr std::size_t kEntryFlags = 8, kEntryMethod = 10, kEntryCrc = 16,
                             kEntryPackedSize = 20, kEntrySize = 24, kEntryHeaderOffset = 42;
}  // namespace zip_field

void setU16(std::string& bytes, std::size_t at, std::uint16_t value);
void setU32(std::string& bytes, std::size_t at, std::uint32_t value);

// An RGBA picture, 4 bytes a pixel, every pixel of this colour.
std::vector<unsigned char> filledPixels(int width, int height, std::uint32_t rgba);

// Pictures of these pixels as an uncompressed 32-bit TGA file and as a JPEG
// (which drops the alpha).
std::string tgaBytes(int width, int height, const std::vector<unsigned char>& rgba);
std::string jpegBytes(int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace gly::testing
