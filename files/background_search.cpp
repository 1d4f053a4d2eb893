/*
 * Runs a search on a thread of its own: the constructor starts the walk, the text methods read
 * progress_ meanwhile, and result() or the destructor waits for the end.
 */
#include "files/background_search.h"

#include "files/platform.h"

namespace gly {

BackgroundSearch::BackgroundSearch(const Search& search, const std::filesystem::path& root,
                                   const std::string& fileName)
    : heading_("Searching " + textOf(root) + " for " + fileName + " ..."),
      walk_(std::async(std::launch::async, [this, search, root, fileName] {
          // Uses progress_ from the new thread, so walk_ must stay the last member declared:
          // progress_ is then built before the thread starts.
          return search(root, fileName, &progress_);
      })) {}

BackgroundSearch::~BackgroundSearch() {
    if (walk_.valid()) {
        progress_.cancel();
        walk_.wait();
    }
}

bool BackgroundSearch::waitFor(std::chrono::milliseconds time) const {
    return !walk_.valid() || walk_.wait_for(time) == std::future_status::ready;
}

std::string BackgroundSearch::foldersSearchedText() const {
    return "Folders searched: " + std::to_string(progress_.foldersSearched());
}

std::string BackgroundSearch::currentFolderText() {
    return textOf(progress_.currentFolder());
}

void BackgroundSearch::cancel() {
    cancelled_ = true;
    progress_.cancel();
}

std::optional<std::filesystem::path> BackgroundSearch::result() {
    // get() empties walk_, so this may be called once; waitFor() then answers true and the
    // destructor has nothing to wait for.
    std::optional<std::filesystem::path> found = walk_.get();
    return cancelled_ ? std::nullopt : found;
}

}  // namespace gly
