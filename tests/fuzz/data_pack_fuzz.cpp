// Data packs of any bytes: opening and reading every entry ends with the
// bytes or a reason, never a crash or a hang; what is read is within the
// bound asked for, and every listed entry is held.

#include <fstream>

#include "file_helpers.h"
#include "files/data_pack.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    using namespace gly::fuzzing;
    constexpr std::size_t kMostRead = 1024 * 1024;
    static testing::TempFolder folder;
    const auto file = folder.path() / "pak0.pk3";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << textOf(data, size);

    const Outcome<DataPack> pack = DataPack::open(file);
    if (!pack) {
        require(!pack.reason().empty(), "a refused pack says why");
        return 0;
    }
    const std::vector<std::string> names = pack->entryNames();
    require(names.size() <= kMostPackEntries, "no more entries than a directory holds");
    for (const std::string& name : names) {
        require(pack->holds(name), "a listed entry is held");
        const auto read = pack->read(name, kMostRead);
        require(read ? read->size() <= kMostRead : !read.reason().empty(),
                "an entry read is within the bound, a refused one says why");
    }
    return 0;
}
