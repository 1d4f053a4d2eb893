/*
 * Builds zip archives in memory field by field, patches numbers inside them, and encodes RGBA
 * pixels as pictures. zipBytes writes each entry's local header and data while gathering the
 * matching directory, then puts the directory and the end record behind them. zipLayoutOf finds
 * those parts again, so that a test can hand the positions to setU16 or setU32.
 */
#include "pack_helpers.h"

#include <zlib.h>

#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace gly::testing {
namespace {

// Low byte first, as zip stores numbers: 0x4b50 becomes 0x50 0x4b. Bits above the lowest 16 are
// dropped.
std::string u16(std::uint32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string u32(std::uint32_t value) {
    return u16(value & 0xFFFF) + u16(value >> 16);
}

// The negative window size makes zlib leave out its own header and checksum, since a zip entry
// holds the bare deflate stream.
std::string rawDeflate(const std::string& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // The bound covers the worst case, so one call with Z_FINISH can take all the input.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    // Freed before the status is looked at, so the throw leaks no zlib state.
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return packed;
}

// The fields a local header and a directory entry share, from the version
// needed to the name's length.
std::string sharedFields(const PackEntry& entry, const std::string& packed) {
    const auto crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                                         static_cast<uInt>(entry.bytes.size())));
    // Checksum and plain size come from the unpacked bytes even when the entry is deflated.
    return u16(20) + u16(0) + u16(entry.deflated ? 8 : 0) + u16(0) + u16(0x21) + u32(crc) +
           u32(static_cast<std::uint32_t>(packed.size())) +
           u32(static_cast<std::uint32_t>(entry.bytes.size())) +
           u16(static_cast<std::uint32_t>(entry.name.size()));
}

void appendPicture(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

std::string zipBytes(const std::vector<PackEntry>& entries) {
    std::string zip, directory;
    for (const PackEntry& entry : entries) {
        const std::string packed = entry.deflated ? rawDeflate(entry.bytes) : entry.bytes;
        const std::string shared = sharedFields(entry, packed);
        // zip.size() must be taken before the local header is appended, as it is that header's
        // offset. After a first stored entry of a 1-byte name and 3 bytes, the second one's offset
        // is 30 + 1 + 3 = 34.
        directory += u32(0x02014b50) + u16(20) + shared + u16(0) + u16(0) + u16(0) + u16(0) +
                     u32(0) + u32(static_cast<std::uint32_t>(zip.size())) + entry.name;
        zip += u32(0x04034b50) + shared + u16(0) + entry.name + packed;
    }
    const auto count = static_cast<std::uint32_t>(entries.size());
    // The right side is worked out before anything is appended, so zip.size() is still where the
    // directory starts.
    zip += directory + u32(0x06054b50) + u16(0) + u16(0) + u16(count) + u16(count) +
           u32(static_cast<std::uint32_t>(directory.size())) +
           u32(static_cast<std::uint32_t>(zip.size())) + u16(0);
    return zip;
}

ZipLayout zipLayoutOf(const std::string& zip) {
    const std::size_t end = zip.size() - 22;
    // Without the unsigned step a byte above 0x7F could turn negative and spoil the joined offset.
    const auto byte = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(zip[at]));
    };
    const std::size_t at = end + zip_field::kEndDirectoryOffset;
    return {end, byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24};
}

// The length stays the same, so the other offsets remain valid; two bytes must exist at this
// place.
void setU16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes.replace(at, 2, u16(value));
}

void setU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes.replace(at, 4, u32(value));
}

std::vector<unsigned char> filledPixels(int width, int height, std::uint32_t rgba) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i) {
        // Highest byte first: 0xFF8000C0 gives FF 80 00 C0.
        for (int shift : {24, 16, 8, 0})
            pixels.push_back(static_cast<unsigned char>(rgba >> shift));
    }
    return pixels;
}

std::string tgaBytes(int width, int height, const std::vector<unsigned char>& rgba) {
    // A global switch of stb_image_write; without it the pixels would be run-length packed.
    stbi_write_tga_with_rle = 0;
    std::string bytes;
    stbi_write_tga_to_func(appendPicture, &bytes, width, height, 4, rgba.data());
    return bytes;
}

std::string jpegBytes(int width, int height, const std::vector<unsigned char>& rgba) {
    std::string bytes;
    stbi_write_jpg_to_func(appendPicture, &bytes, width, height, 4, rgba.data(), 95);
    return bytes;
}

}  // namespace gly::testing
