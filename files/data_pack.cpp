/*
 * Reads zip files by their directory. open() finds the end record in the file's tail, takes the
 * directory's place from it and turns each directory record into an Entry; it keeps the path and
 * not the open file. read() looks an entry up, checks what the directory says of it, opens the
 * file again, and passes the packed bytes in chunks through readStored or readDeflated before
 * comparing the CRC-32. Each offset and size from the file is checked against a known bound before
 * it is used to seek, and sizes are limited before memory is taken for them.
 */
#include "files/data_pack.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>
#include <span>

#include "files/ordinary_file.h"

namespace gly {
namespace fs = std::filesystem;
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kDirectorySignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndBytes = 22;
constexpr std::size_t kZip64LocatorBytes = 20;
constexpr std::size_t kDirectoryEntryBytes = 46;
constexpr std::size_t kLocalHeaderBytes = 30;
constexpr std::size_t kLongestComment = 65535;
constexpr std::uint16_t kEncryptedFlag = 1;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
// A 32-bit field with all bits set means that the real value stands in a ZIP64 record.
constexpr std::uint32_t kZip64Size = 0xFFFFFFFF;
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

// Little-endian fields read from a span of bytes; the caller checks the room.
struct Fields {
    std::span<const unsigned char> bytes;

    std::uint16_t u16(std::size_t at) const {
        // The byte at the lower address is the low one: 0x50 then 0x4B gives 0x4B50.
        return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
    }
    std::uint32_t u32(std::size_t at) const {
        // Both halves are widened to unsigned 32 bits before the shift, as a high half of 0x8000
        // or more would not fit a signed int once shifted by 16.
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }
};

// A name as names compare in a pack: ASCII letters in lower case, "\" as "/".
std::string keyOf(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '\\')
            c = '/';
    }
    return key;
}

bool seekTo(std::FILE* file, std::uint64_t offset) {
    // Both seek functions take a signed offset, so a larger value would turn negative in the cast.
    if (offset > static_cast<std::uint64_t>(LLONG_MAX))
        return false;
#ifdef _WIN32
    return _fseeki64(file, static_cast<long long>(offset), SEEK_SET) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

// Reads exactly `count` bytes at `offset`; the file's size was checked
// before, so a short read means the file changed or failed.
Outcome<std::vector<unsigned char>> readAt(std::FILE* file, std::uint64_t offset,
                                           std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (!seekTo(file, offset))
        return Failure{systemReason(errno)};
    if (std::fread(bytes.data(), 1, count, file) != count)
        return Failure{std::ferror(file) ? systemReason(errno) : "it ends early"};
    return bytes;
}

std::string sizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMiB = std::uint64_t{1024} * 1024;
    // Whole mebibytes are written short: 16777216 gives "16 MiB", while 1000 gives "1000 bytes".
    if (bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// Where the end record begins in the tail of the file, searched from the
// end, as a comment of any bytes may follow it.
std::optional<std::size_t> endRecordIn(std::span<const unsigned char> tail) {
    if (tail.size() < kEndBytes)
        return std::nullopt;
    const Fields fields{tail};
    // The test lowers `at` before the body runs, hence the + 1: a tail of 22 bytes starts at 1 and
    // reads offset 0, then the loop ends. Every offset tried leaves 22 bytes after it, so the
    // fields of a record found here can be read without a further check.
    for (std::size_t at = tail.size() - kEndBytes + 1; at-- > 0;) {
        if (fields.u32(at) == kEndSignature)
            return at;
    }
    return std::nullopt;
}

// The directory's place and size, read from its end record.
struct DirectoryPlace {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::size_t entries = 0;
};

Outcome<DirectoryPlace> directoryPlace(std::FILE* file, std::uint64_t fileSize) {
    if (fileSize < kEndBytes)
        return Failure{"it is too short to be a zip file"};
    // The end record can begin at most 22 + 65535 = 65557 bytes before the end of the file, so no
    // more than that is read; a smaller file is read whole.
    const std::uint64_t tailBytes = std::min<std::uint64_t>(fileSize, kEndBytes + kLongestComment);
    const std::uint64_t tailOffset = fileSize - tailBytes;
    const auto tail = readAt(file, tailOffset, static_cast<std::size_t>(tailBytes));
    if (!tail)
        return Failure{tail.reason()};
    const auto end = endRecordIn(*tail);
    if (!end)
        return Failure{"it is not a zip file: the end of its directory is missing"};
    const Fields fields{*tail};
    // A ZIP64 locator stands directly before the end record. The first test keeps the subtraction
    // from wrapping when fewer than 20 bytes precede the record.
    if (*end >= kZip64LocatorBytes &&
        fields.u32(*end - kZip64LocatorBytes) == kZip64LocatorSignature)
        return Failure{"it is a ZIP64 file, which the game cannot read"};
    const std::uint16_t disk = fields.u16(*end + 4);
    const std::uint16_t directoryDisk = fields.u16(*end + 6);
    const std::uint16_t entriesHere = fields.u16(*end + 8);
    // The values follow the order of DirectoryPlace (offset, size, entries), which is not their
    // order in the record.
    const DirectoryPlace place{fields.u32(*end + 16), fields.u32(*end + 12), fields.u16(*end + 10)};
    // A full field can be the only sign of ZIP64, so this is tested as well as the locator. It
    // also keeps the entry count below 65535 for the code that follows.
    if (place.entries == 0xFFFF || place.size == kZip64Size || place.offset == kZip64Size)
        return Failure{"it is a ZIP64 file, which the game cannot read"};
    // Two disk numbers of 0 and equal counts, for this disk and for the whole archive, mean that
    // the directory is all in this file.
    if (disk != 0 || directoryDisk != 0 || entriesHere != place.entries)
        return Failure{"it is one part of a zip file split over several disks"};
    const std::uint64_t endOffset = tailOffset + *end;
    // The directory must end at or before its end record. Testing the offset first keeps the
    // subtraction from wrapping: with the record at 1000 and an offset of 900, a size of 100
    // passes and 101 is refused.
    if (place.offset > endOffset || place.size > endOffset - place.offset)
        return Failure{"its directory lies outside the file"};
    // Tested before open() reads the directory, as that read takes memory for its whole size.
    if (place.size > kLargestPackDirectoryBytes)
        return Failure{"its directory is larger than " + sizeText(kLargestPackDirectoryBytes)};
    return place;
}

}  // namespace

// Any failure returns before `pack` does, so a caller gets either a pack with all its entries or a
// reason, never part of a directory.
Outcome<DataPack> DataPack::open(const fs::path& file) {
    const OpenedFile opened = openOrdinaryFile(file, Access::Read);
    if (!opened.file)
        return Failure{opened.refusal};
    const auto place = directoryPlace(opened.file.get(), opened.size);
    if (!place)
        return Failure{place.reason()};
    const auto directory =
        readAt(opened.file.get(), place->offset, static_cast<std::size_t>(place->size));
    if (!directory)
        return Failure{directory.reason()};

    DataPack pack;
    pack.file_ = file;
    // read() uses this as the upper bound for headers and data.
    pack.directoryOffset_ = place->offset;
    pack.entries_.reserve(place->entries);
    const Fields fields{*directory};
    std::size_t at = 0;
    // Runs by the end record's count, so bytes after the last counted record are ignored. Numbers
    // start at 1 for the message.
    for (std::size_t number = 1; number <= place->entries; ++number) {
        const std::string damaged =
            "entry " + std::to_string(number) + " of its directory is damaged";
        // `at` never passes the directory's size, because each record is checked in full before
        // `at` moves over it; the subtraction therefore cannot wrap. The signature is read only
        // once 46 bytes are known to be there.
        if (directory->size() - at < kDirectoryEntryBytes || fields.u32(at) != kDirectorySignature)
            return Failure{damaged};
        const std::size_t nameBytes = fields.u16(at + 28);
        // Three fields of varying length follow the fixed part: the name, the extra field and the
        // comment. A name of 20 bytes, no extra field and a comment of 4 give 46 + 20 + 0 + 4 = 70
        // bytes.
        const std::size_t recordBytes =
            kDirectoryEntryBytes + nameBytes + fields.u16(at + 30) + fields.u16(at + 32);
        if (directory->size() - at < recordBytes)
            return Failure{damaged};
        Entry entry;
        entry.name.assign(reinterpret_cast<const char*>(directory->data()) + at + 46, nameBytes);
        // Made once here, so that find() converts only the name it is asked for.
        entry.key = keyOf(entry.name);
        entry.flags = fields.u16(at + 8);
        entry.method = fields.u16(at + 10);
        entry.crc = fields.u32(at + 16);
        entry.packedSize = fields.u32(at + 20);
        entry.size = fields.u32(at + 24);
        entry.headerOffset = fields.u32(at + 42);
        pack.entries_.push_back(std::move(entry));
        at += recordBytes;
    }
    return pack;
}

std::vector<std::string> DataPack::entryNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

// Of entries of equal names the last counts, as a later one replaces an
// earlier one in the game's table of a pack's names.
const DataPack::Entry* DataPack::find(std::string_view name) const {
    const std::string key = keyOf(name);
    // Searching backwards makes the last of equal names the first match. The pointer returned
    // points into entries_ and holds only as long as that vector is unchanged; it is null when no
    // name matches.
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                    [&](const Entry& entry) { return entry.key == key; });
    return found == entries_.rend() ? nullptr : &*found;
}

bool DataPack::holds(std::string_view name) const {
    return find(name) != nullptr;
}

namespace {

// An entry's packed bytes, read in chunks. Reasons of failures here and in
// the readers below follow the words "its entry <name>".
struct PackedReader {
    std::FILE* file;
    std::uint64_t left;

    // The next chunk; empty at the end.
    Outcome<std::vector<unsigned char>> next() {
        // Reads on from the file's present position, so the caller must have sought to the data
        // first. 150000 bytes come as chunks of 65536, 65536 and 18928.
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunkBytes));
        std::vector<unsigned char> chunk(count);
        if (std::fread(chunk.data(), 1, count, file) != count)
            return Failure{std::ferror(file) ? "could not be read: " + systemReason(errno)
                                             : "ends early"};
        left -= count;
        return chunk;
    }
};

Outcome<std::vector<unsigned char>> readStored(PackedReader packed, std::size_t size) {
    // A stored entry is its bytes unchanged, so the sizes must agree. After this test `size` is
    // also exactly what the loop will read.
    if (packed.left != size)
        return Failure{"is damaged: it is stored but its two sizes differ"};
    std::vector<unsigned char> bytes;
    bytes.reserve(size);
    while (packed.left > 0) {
        const auto chunk = packed.next();
        if (!chunk)
            return Failure{chunk.reason()};
        bytes.insert(bytes.end(), chunk->begin(), chunk->end());
    }
    return bytes;
}

// Raw deflate (no zlib header), as zip files hold it, into exactly `size` bytes.
Outcome<std::vector<unsigned char>> readDeflated(PackedReader packed, std::size_t size) {
    // Zeroed fields make zlib use its own memory functions and start with no input.
    z_stream stream{};
    // Negative window bits tell zlib to expect neither a zlib header nor its checksum; read()
    // compares the zip file's CRC-32 instead.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return Failure{"could not be inflated: zlib did not start"};
    std::vector<unsigned char> bytes(size + 1);  // one more shows an entry larger than it says
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    std::vector<unsigned char> chunk;
    std::string failure;
    while (status == Z_OK) {
        // New input is fetched only when zlib has used up the old, since `chunk` holds the bytes
        // that next_in points to. It is declared outside the loop so that they outlive one turn.
        if (stream.avail_in == 0) {
            // The status is still Z_OK, so the end of the deflated stream has not come although no
            // packed bytes are left.
            if (packed.left == 0) {
                failure = "is damaged: its deflated data ends early";
                // Leaves the loop and not the function, so that inflateEnd below still frees
                // zlib's state.
                break;
            }
            auto next = packed.next();
            if (!next) {
                failure = next.reason();
                break;
            }
            chunk = *std::move(next);
            stream.next_in = chunk.data();
            stream.avail_in = static_cast<uInt>(chunk.size());
        }
        status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR means that no progress was possible; with no output room left, the data
        // wants more than size + 1 bytes. Z_STREAM_END ends the loop without a failure.
        if (status == Z_BUF_ERROR && stream.avail_out == 0)
            failure = "is damaged: it holds more bytes than the directory says";
        else if (status != Z_OK && status != Z_STREAM_END)
            failure = std::string("is damaged: ") + (stream.msg ? stream.msg : zError(status));
    }
    const std::size_t produced = bytes.size() - stream.avail_out;
    inflateEnd(&stream);
    if (!failure.empty())
        return Failure{failure};
    // For a size of 100 the buffer has 101 bytes: one left over means 100 were produced, as
    // promised, and none left over means one too many.
    if (produced != size)
        return Failure{produced > size
                           ? "is damaged: it holds more bytes than the directory says"
                           : "is damaged: it holds fewer bytes than the directory says"};
    // Drops the spare byte.
    bytes.resize(size);
    return bytes;
}

// The most a deflated entry of `size` bytes takes, with room for deflate's
// stored blocks on bytes that do not shrink.
std::uint64_t mostPackedBytes(std::uint64_t size) {
    // 6400 bytes may take up to 6400 + 100 + 1024 = 7524 packed; an empty entry may still take
    // 1024.
    return size + size / 64 + 1024;
}

}  // namespace

// What the directory alone can decide is refused first, before the file is opened.
Outcome<std::vector<unsigned char>> DataPack::read(std::string_view name,
                                                   std::size_t maxBytes) const {
    const Entry* entry = find(name);
    if (!entry)
        return Failure{"it holds no " + std::string(name)};
    // Names the entry as the directory writes it, which may differ from `name` in letter case and
    // slashes.
    const auto refused = [&](const std::string& why) {
        return Failure{"its entry " + entry->name + " " + why};
    };
    if (entry->packedSize == kZip64Size || entry->size == kZip64Size ||
        entry->headerOffset == kZip64Size)
        return refused("is a ZIP64 entry, which the game cannot read");
    if (entry->flags & kEncryptedFlag)
        return refused("is encrypted");
    if (entry->method != kStored && entry->method != kDeflated)
        return refused("is packed by method " + std::to_string(entry->method) +
                       ", neither stored nor deflated");
    // Also limits the memory the readers take, as both allocate by the entry's size.
    if (entry->size > maxBytes)
        return refused("is larger than " + sizeText(maxBytes));
    // Without this a tiny entry could claim gigabytes of packed data to be read.
    if (entry->packedSize > mostPackedBytes(entry->size))
        return refused("is damaged: far more packed bytes than bytes");

    const OpenedFile opened = openOrdinaryFile(file_, Access::Read);
    if (!opened.file)
        return Failure{opened.refusal};
    // The fixed header must fit before the directory: with the directory at 1000, an offset of 970
    // is the last accepted.
    if (entry->headerOffset > directoryOffset_ ||
        directoryOffset_ - entry->headerOffset < kLocalHeaderBytes)
        return refused("lies outside the file");
    const auto header = readAt(opened.file.get(), entry->headerOffset, kLocalHeaderBytes);
    if (!header)
        return refused("could not be read: " + header.reason());
    const Fields fields{*header};
    if (fields.u32(0) != kLocalSignature)
        return refused("is damaged: no header before its data");
    // The header before the data has name and extra lengths of its own, which can differ from the
    // directory's. A header at 100 with a name of 20 and an extra field of 8 puts the data at 100
    // + 30 + 20 + 8 = 158. Sizes, flags and CRC are still taken from the directory.
    const std::uint64_t dataOffset =
        entry->headerOffset + kLocalHeaderBytes + fields.u16(26) + fields.u16(28);
    // The first test keeps the subtraction from wrapping; the second makes the packed bytes end at
    // or before the directory.
    if (dataOffset > directoryOffset_ || directoryOffset_ - dataOffset < entry->packedSize)
        return refused("lies outside the file");
    // PackedReader does not seek, and the header's read left the position just behind its 30 fixed
    // bytes.
    if (!seekTo(opened.file.get(), dataOffset))
        return refused("could not be read: " + systemReason(errno));

    const PackedReader packed{opened.file.get(), entry->packedSize};
    const std::size_t size = static_cast<std::size_t>(entry->size);
    auto bytes = entry->method == kStored ? readStored(packed, size) : readDeflated(packed, size);
    if (!bytes)
        return refused(bytes.reason());
    // The sum is over the unpacked bytes, so it covers the inflating as well as the reading.
    if (crc32(0, bytes->data(), static_cast<uInt>(bytes->size())) != entry->crc)
        return refused("is damaged: its CRC-32 does not match its bytes");
    return bytes;
}

}  // namespace gly
