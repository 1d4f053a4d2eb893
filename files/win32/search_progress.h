#pragma once
// The game search with a small modal progress window: the folders searched
// so far and the folder being searched, a few times a second, and a Cancel
// button. The walk runs on its own threads; the window only polls it.

#include <windows.h>

#include <functional>
#include <utility>

#include "files/background_search.h"

namespace gly::win32 {

class Win32SearchRunner : public SearchRunner {
  public:
    using Search = BackgroundSearch::Search;

    explicit Win32SearchRunner(Search search = SearchFolder) : search_(std::move(search)) {}

    std::optional<std::filesystem::path> run(const std::filesystem::path& root,
                                             const std::string& fileName) override;

  private:
    Search search_;
};

}  // namespace gly::win32
