#pragma once
// File > Recent Framesets: the framesets last saved or loaded, newest first,
// kept one path per line in the user's settings folder.

#include <filesystem>
#include <vector>

#include "files/outcome.h"

namespace gly {

inline constexpr size_t kRecentFramesetCount = 5;
inline const std::string kRecentFileName = "recent-framesets.txt";

using RecentFramesets = std::vector<std::filesystem::path>;

// The list kept in `settingsFolder`; empty when there is none or it cannot be
// read (the list is a convenience, never worth a message at start-up).
RecentFramesets readRecentFramesets(const std::filesystem::path& settingsFolder);

// Keeps the list, making the settings folder when it is missing.
Done saveRecentFramesets(const std::filesystem::path& settingsFolder,
                         const RecentFramesets& framesets);

// The list with `file` first, without an earlier place of the same file, at
// most kRecentFramesetCount long.
RecentFramesets withRecentFrameset(RecentFramesets framesets, const std::filesystem::path& file);

}  // namespace gly
