#pragma once
// File > Recent Framesets: the framesets last saved or loaded, newest first,
// kept in the user's settings folder: a first line naming the list, then one
// full path a line, its line breaks and percent signs written as "%0A",
// "%0D" and "%25", so that no path can split into two entries.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/outcome.h"

namespace gly {

inline constexpr size_t kRecentFramesetCount = 5;
inline const std::string kRecentFileName = "recent-framesets.txt";
inline const std::string kRecentListMagic = "GLY-Recent framesets";

using RecentFramesets = std::vector<std::filesystem::path>;

// The list file as read.
struct RecentList {
    RecentFramesets framesets;  // the entries that could be read, the first few
    // Why a list file that is there could not be read at all: the system
    // refused it, or none of its lines names a frameset. Nothing when it
    // could be read or there is none.
    std::optional<std::string> unreadable;
};

// The list kept in `settingsFolder`. Each entry that cannot be read (a
// broken escape, a path that does not start at a root) is passed over on its own,
// and of a file too large for a list its first lines are read. A list
// written one raw path a line, before the first line named it, is read too.
RecentList readRecentList(const std::filesystem::path& settingsFolder);

// The entries of the list kept in `settingsFolder`; none when it cannot be
// read at all.
RecentFramesets readRecentFramesets(const std::filesystem::path& settingsFolder);

// Keeps the list, making the settings folder when it is missing.
Done saveRecentFramesets(const std::filesystem::path& settingsFolder,
                         const RecentFramesets& framesets);

// The list with `file` first, without an earlier place of the same file, at
// most kRecentFramesetCount long.
RecentFramesets withRecentFrameset(RecentFramesets framesets, const std::filesystem::path& file);

}  // namespace gly
