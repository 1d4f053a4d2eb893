#pragma once
// One of the game's data packs (a *.pk3 file, a zip file): its directory
// read once, an entry's bytes read on demand by seeking to that entry alone,
// so a pack of hundreds of megabytes costs only its directory. Stored and
// deflated entries are read; ZIP64, encrypted entries and other methods are
// refused. Failures give the reason alone, without the pack's name, for the
// caller to name the pack as it shows it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/outcome.h"

namespace gly {

// The largest pack directory read, and the most entries it may hold.
inline constexpr std::uint64_t kLargestPackDirectoryBytes = std::uint64_t{16} * 1024 * 1024;
inline constexpr std::size_t kMostPackEntries = 65535;

class DataPack {
  public:
    static Outcome<DataPack> open(const std::filesystem::path& file);

    // The entries' names as the directory writes them, in its order.
    std::vector<std::string> entryNames() const;
    // Entry names compare as the game compares them: letter case ignored,
    // "/" and "\" alike.
    bool holds(std::string_view name) const;
    // The entry's bytes, checked against its CRC-32; an entry larger than
    // `maxBytes` is refused unread.
    Outcome<std::vector<unsigned char>> read(std::string_view name, std::size_t maxBytes) const;

  private:
    struct Entry {
        std::string name;
        std::string key;  // the name as names compare
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint32_t crc = 0;
        std::uint64_t packedSize = 0;
        std::uint64_t size = 0;
        std::uint64_t headerOffset = 0;
    };

    const Entry* find(std::string_view name) const;

    std::filesystem::path file_;
    std::uint64_t directoryOffset_ = 0;  // entries' data lies before it
    std::vector<Entry> entries_;
};

}  // namespace gly
