#pragma once
// The search for the game's data file below a folder: a walk of the whole
// tree that reads each folder listing once, on a few threads, and reports the
// last match in depth-first listing order, as a one-threaded walk would.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace gly {

inline const std::string kGameFileName = "sp_pak2.pk3";

// Runs the one search for a file below a folder, for example with a progress
// display. Gives the full path of the file found, or nullopt when there is none
// or the user cancelled.
class SearchRunner {
  public:
    virtual ~SearchRunner() = default;
    virtual std::optional<std::filesystem::path> run(const std::filesystem::path& root,
                                                     const std::string& fileName) = 0;
};

// Runs the search on the caller's thread, without a display.
SearchRunner& plainSearchRunner();

// What a running search shares with whoever watches it from another thread:
// the folders searched so far, the folder being searched, and a cancel flag.
// The walk updates it cheaply; a watcher polls it.
class SearchProgress {
  public:
    std::uint64_t foldersSearched() const { return folders_.load(std::memory_order_relaxed); }
    // The folder being searched when the walk last answered; asks it to
    // report the folder it is in next.
    std::filesystem::path currentFolder();
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    // Called by the walk as it starts on each folder.
    void folderStarted(const std::filesystem::path::string_type& folder);

  private:
    std::atomic<std::uint64_t> folders_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> folderWanted_{true};
    std::mutex folderMutex_;
    std::filesystem::path folder_;
};

// Walks `folder` and every folder below it for a regular file named
// `fileName`, letter case ignored. Never follows symbolic links, skips names
// beginning with ".", folders it cannot list and the pseudo file systems
// (/proc, /sys, /dev, /run). Gives the full path of the last match in
// depth-first listing order (a folder's entries in the order the system lists
// them, each subfolder walked where it is listed); nullopt when there is none
// or the search was cancelled.
std::optional<std::filesystem::path> SearchFolder(const std::filesystem::path& folder,
                                                  const std::string& fileName,
                                                  SearchProgress* progress = nullptr);

// Searches `root` for the game's data file with `runner`, after making sure the
// root ends with a separator. Gives the full path of the last file found.
std::optional<std::filesystem::path> FindGameInstall(const std::filesystem::path& root,
                                                     SearchRunner& runner);

// The game folder a user picked: `chosen` when it holds the game's data file
// (letter case ignored), else its folder "main" (any case) when that does;
// nullopt when neither does.
std::optional<std::filesystem::path> gameFolderAt(const std::filesystem::path& chosen);

}  // namespace gly
