#include "files/jpeg_tables.h"

#include <cstddef>

namespace gly {
namespace {

constexpr unsigned char kMarkerByte = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kHuffmanTables = 0xC4;
// The frame headers stb_image reads: baseline, extended and progressive.
constexpr unsigned char kFirstFrame = 0xC0, kLastFrame = 0xC2;
constexpr int kMostCodes = 256;

// The bytes read as stb_image reads them: a zero past the end.
class Reader {
  public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    unsigned char next() { return atEnd() ? 0 : bytes_[at_++]; }
    int next16() {
        const int high = next();
        return high << 8 | next();
    }
    // The marker here, after its fill bytes; 0 where none begins.
    unsigned char marker() {
        if (next() != kMarkerByte)
            return 0;
        unsigned char code = kMarkerByte;
        while (code == kMarkerByte && !atEnd()) code = next();
        return code;
    }
    void skip(std::size_t count) { at_ += count; }
    // Passes over a scan's coded bytes to the marker after them: a marker
    // byte followed by neither a stuffed zero nor a restart code.
    unsigned char markerAfterScan() {
        while (!atEnd()) {
            if (next() != kMarkerByte)
                continue;
            unsigned char code = kMarkerByte;
            while (code == kMarkerByte && !atEnd()) code = next();
            if (code != 0 && (code < 0xD0 || code > 0xD7))
                return code;
        }
        return 0;
    }

  private:
    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

enum class Tables { Fit, TooMany, Unread };

// The Huffman tables of one segment, read as stb_image reads them: tables
// follow each other until the segment's length is used up.
Tables huffmanTables(Reader& reader) {
    int left = reader.next16() - 2;
    while (left > 0) {
        const int kind = reader.next();
        if (kind >> 4 > 1 || (kind & 15) > 3)
            return Tables::Unread;
        int codes = 0;
        for (int length = 0; length < 16; ++length) codes += reader.next();
        if (codes > kMostCodes)
            return Tables::TooMany;
        reader.skip(static_cast<std::size_t>(codes));
        left -= 17 + codes;
    }
    return left == 0 ? Tables::Fit : Tables::Unread;
}

}  // namespace

bool jpegHuffmanTablesFit(std::span<const unsigned char> bytes) {
    Reader reader(bytes);
    if (reader.marker() != kStartOfImage)
        return true;
    bool framed = false;  // past the frame's header, where stb_image no longer skips padding
    unsigned char marker = reader.marker();
    for (;;) {
        while (marker == 0 && !framed && !reader.atEnd()) marker = reader.marker();
        if (marker == 0 || marker == kEndOfImage || reader.atEnd())
            return true;
        if (marker == kHuffmanTables) {
            const Tables tables = huffmanTables(reader);
            if (tables != Tables::Fit)
                return tables != Tables::TooMany;
        } else {
            const int length = reader.next16();
            if (length < 2)
                return true;
            reader.skip(static_cast<std::size_t>(length - 2));
        }
        framed = framed || (marker >= kFirstFrame && marker <= kLastFrame);
        marker = marker == kStartOfScan ? reader.markerAfterScan() : reader.marker();
    }
}

}  // namespace gly
