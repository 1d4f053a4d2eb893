#pragma once
// The game search as the window runs it: the walk on a thread of its own,
// a progress window that shows only once the search has run a moment and
// then polls it a few times a second, its texts, and the user's cancel.
// Both views draw their progress window from this.

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "files/game_search.h"

namespace gly {

class BackgroundSearch {
  public:
    using Search = std::function<std::optional<std::filesystem::path>(
        const std::filesystem::path& root, const std::string& fileName, SearchProgress* progress)>;

    // A search that ends this soon shows no progress window at all.
    static constexpr std::chrono::milliseconds kQuietTime{300};
    // How often the progress window shows the search's progress.
    static constexpr std::chrono::milliseconds kPollInterval{200};

    // Starts the walk.
    BackgroundSearch(const Search& search, const std::filesystem::path& root,
                     const std::string& fileName);
    // Cancels a walk still running and waits for it.
    ~BackgroundSearch();
    BackgroundSearch(const BackgroundSearch&) = delete;
    BackgroundSearch& operator=(const BackgroundSearch&) = delete;

    // Waits at most `time` for the walk to end; whether it has.
    bool waitFor(std::chrono::milliseconds time) const;
    bool finished() const { return waitFor(std::chrono::milliseconds(0)); }

    // The progress window's texts, file names as file texts.
    const std::string& heading() const { return heading_; }  // "Searching / for x ..."
    std::string foldersSearchedText() const;                 // "Folders searched: 12"
    std::string currentFolderText();

    void cancel();
    // Waits for the walk: the file found, or none when there is none or the
    // user cancelled.
    std::optional<std::filesystem::path> result();

  private:
    SearchProgress progress_;
    std::string heading_;
    bool cancelled_ = false;
    std::future<std::optional<std::filesystem::path>> walk_;
};

}  // namespace gly
