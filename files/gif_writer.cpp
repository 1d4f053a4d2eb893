#include "files/gif_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace gly {
namespace {

constexpr int kMaxCodes = 4096;  // LZW codes are at most 12 bits
constexpr int kMaxCodeSize = 12;
constexpr int kSubBlock = 255;

// The string table of the LZW packer: each code after the end code stands
// for a known code followed by one index. Open addressing over twice the
// codes, so that a clear is cheap.
class CodeTable {
  public:
    CodeTable() { clear(); }
    void clear() { keys_.fill(kEmpty); }
    std::optional<int> find(int prefix, std::uint8_t index) const {
        const int key = keyOf(prefix, index);
        for (unsigned slot = first(key);; slot = (slot + 1) % kSlots) {
            if (keys_[slot] == key)
                return codes_[slot];
            if (keys_[slot] == kEmpty)
                return std::nullopt;
        }
    }
    void add(int prefix, std::uint8_t index, int code) {
        const int key = keyOf(prefix, index);
        unsigned slot = first(key);
        while (keys_[slot] != kEmpty) slot = (slot + 1) % kSlots;
        keys_[slot] = key;
        codes_[slot] = static_cast<std::uint16_t>(code);
    }

  private:
    static constexpr unsigned kSlots = 2 * kMaxCodes;
    static constexpr int kEmpty = -1;
    static int keyOf(int prefix, std::uint8_t index) { return prefix << 8 | index; }
    static unsigned first(int key) { return (static_cast<unsigned>(key) * 2654435761U) >> 19; }

    std::array<int, kSlots> keys_;
    std::array<std::uint16_t, kSlots> codes_{};
};

// Codes of varying width packed low bits first, as GIF stores them.
class BitPacker {
  public:
    void put(int code, int size) {
        bits_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += size;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<char>(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    std::string finish() {
        if (count_ > 0)
            bytes_.push_back(static_cast<char>(bits_ & 0xFF));
        return std::move(bytes_);
    }

  private:
    std::string bytes_;
    std::uint32_t bits_ = 0;
    int count_ = 0;
};

// The LZW codes of `indexes`: a clear code first and whenever the table is
// full, the end code last. A code grows a bit once the table's next code
// needs it, exactly when a decoder, one entry behind, widens its reads.
std::string lzwCodes(std::span<const std::uint8_t> indexes, int minCodeSize) {
    const int clearCode = 1 << minCodeSize, endCode = clearCode + 1;
    CodeTable table;
    BitPacker out;
    int codeSize = minCodeSize + 1, next = endCode + 1;
    const auto widenFor = [&codeSize](int code) {
        if (code == 1 << codeSize && codeSize < kMaxCodeSize)
            ++codeSize;
    };
    out.put(clearCode, codeSize);
    int current = indexes.front();
    for (const std::uint8_t index : indexes.subspan(1)) {
        if (const auto known = table.find(current, index)) {
            current = *known;
            continue;
        }
        out.put(current, codeSize);
        // Cleared before code 4095 is made, as giflib does, so that any
        // decoder that reads giflib's files reads these.
        if (next == kMaxCodes - 1) {
            out.put(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            next = endCode + 1;
        } else {
            table.add(current, index, next);
            widenFor(next++);
        }
        current = index;
    }
    out.put(current, codeSize);
    // The decoder adds an entry for this last code before reading the end code.
    widenFor(next);
    out.put(endCode, codeSize);
    return out.finish();
}

void putWord(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void putBytes(std::string& out, std::initializer_list<int> bytes) {
    for (const int byte : bytes) out.push_back(static_cast<char>(byte));
}

// The table's size as a power of two, 2 to 256: its exponent.
int tableBits(size_t colours) {
    int bits = 1;
    while ((size_t{1} << bits) < colours) ++bits;
    return bits;
}

// The header, the screen with its colour table and the loop block.
void putScreen(std::string& out, const IndexedAnimation& animation, int bits) {
    out += "GIF89a";
    putWord(out, animation.width);
    putWord(out, animation.height);
    // A global table, 8 bits a primary, unsorted; background 0, square pixels.
    putBytes(out, {0x80 | 0x70 | (bits - 1), 0, 0});
    for (size_t i = 0; i < (size_t{1} << bits); ++i) {
        const Rgb rgb = i < animation.colours.size() ? animation.colours[i] : 0;
        putBytes(out, {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF});
    }
    putBytes(out, {0x21, 0xFF, 11});
    out += "NETSCAPE2.0";
    putBytes(out, {3, 1, 0, 0, 0});  // sub-block 1: loop count 0, forever
}

// The graphic control block (left in place, no transparency, the delay), the
// image descriptor and the LZW data in sub-blocks.
void putPicture(std::string& out, const IndexedPicture& picture, int minCodeSize) {
    putBytes(out, {0x21, 0xF9, 4, 1 << 2});
    putWord(out, std::clamp(picture.delay, 0, 0xFFFF));
    putBytes(out, {0, 0, 0x2C});
    for (const int value : {picture.left, picture.top, picture.width, picture.height})
        putWord(out, value);
    putBytes(out, {0, minCodeSize});
    const std::string codes = lzwCodes(picture.pixels, minCodeSize);
    for (size_t at = 0; at < codes.size(); at += kSubBlock) {
        const size_t length = std::min<size_t>(kSubBlock, codes.size() - at);
        out.push_back(static_cast<char>(length));
        out.append(codes, at, length);
    }
    out.push_back(0);
}

// Why the animation cannot be a GIF: sizes out of its 16 bits, a table
// not of 1 to 256 colours, a picture outside the screen, with too few or
// many pixels, or with an index beyond the table.
std::optional<std::string> faultOf(const IndexedAnimation& animation) {
    const auto fits = [](int value) { return value >= 1 && value <= 0xFFFF; };
    if (!fits(animation.width) || !fits(animation.height))
        return "its size does not fit a GIF";
    if (animation.colours.empty() || animation.colours.size() > 256)
        return "a GIF holds 1 to 256 colours";
    for (const IndexedPicture& picture : animation.pictures) {
        if (!fits(picture.width) || !fits(picture.height) || picture.left < 0 || picture.top < 0 ||
            picture.left + picture.width > animation.width ||
            picture.top + picture.height > animation.height)
            return "a picture lies outside the animation";
        if (picture.pixels.size() != size_t(picture.width) * size_t(picture.height))
            return "a picture's pixels do not fill it";
        const std::uint8_t highest =
            *std::max_element(picture.pixels.begin(), picture.pixels.end());
        if (highest >= animation.colours.size())
            return "a picture uses a colour the table lacks";
    }
    return std::nullopt;
}

}  // namespace

Outcome<std::string> GifWriter::encode(const IndexedAnimation& animation, AnimationFormat format) {
    if (format != AnimationFormat::Gif)
        return Failure{"This build of Glyphane writes animated GIF pictures only."};
    if (const auto fault = faultOf(animation))
        return Failure{"The animated picture could not be made: " + *fault + "."};
    const int bits = tableBits(animation.colours.size());
    // LZW codes start one bit wider than the indexes, which take at least 2.
    const int minCodeSize = std::max(2, bits);
    std::string out;
    putScreen(out, animation, bits);
    for (const IndexedPicture& picture : animation.pictures) putPicture(out, picture, minCodeSize);
    out.push_back(0x3B);
    return out;
}

}  // namespace gly
