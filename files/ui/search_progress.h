#pragma once
// The game search with a small modal progress window: the folders searched so
// far and the folder being searched, a few times a second, and a Cancel
// button. The walk runs on its own threads; the window only polls it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/ports.h"
#include "files/background_search.h"

namespace gly {

class QtSearchRunner : public SearchRunner {
  public:
    using Search = BackgroundSearch::Search;

    explicit QtSearchRunner(Search search = SearchFolder) : search_(std::move(search)) {}

    // Shows the window unless the search ends first; nullopt when nothing was
    // found or the user cancelled.
    std::optional<std::filesystem::path> run(const std::filesystem::path& root,
                                             const std::string& fileName) override;

  private:
    Search search_;
};

}  // namespace gly
