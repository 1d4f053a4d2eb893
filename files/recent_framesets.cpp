#include "files/recent_framesets.h"

#include <algorithm>

#include "files/platform.h"
#include "files/text_file.h"

namespace gly {
namespace fs = std::filesystem;

RecentFramesets readRecentFramesets(const fs::path& settingsFolder) {
    RecentFramesets framesets;
    if (settingsFolder.empty())
        return framesets;
    std::error_code ec;
    const fs::path file = settingsFolder / kRecentFileName;
    if (!fs::exists(file, ec))
        return framesets;
    const Outcome<Lines> lines = readLines(file);
    if (!lines)
        return framesets;
    for (const std::string& line : *lines) {
        if (!line.empty() && framesets.size() < kRecentFramesetCount)
            framesets.push_back(pathOf(line));
    }
    return framesets;
}

Done saveRecentFramesets(const fs::path& settingsFolder, const RecentFramesets& framesets) {
    std::error_code ec;
    fs::create_directories(settingsFolder, ec);
    if (ec) {
        return Failure{"The settings folder " + textOf(settingsFolder) +
                       " cannot be made: " + ec.message() + "."};
    }
    Lines lines;
    lines.reserve(framesets.size());
    for (const fs::path& file : framesets) lines.push_back(textOf(file));
    return writeLines(settingsFolder / kRecentFileName, lines);
}

RecentFramesets withRecentFrameset(RecentFramesets framesets, const fs::path& file) {
    std::erase(framesets, file);
    framesets.insert(framesets.begin(), file);
    if (framesets.size() > kRecentFramesetCount)
        framesets.resize(kRecentFramesetCount);
    return framesets;
}

}  // namespace gly
