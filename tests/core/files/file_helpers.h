#pragma once
// Files on disk for the tests: temporary folders, special and sparse files,
// byte-exact reads and writes, and the system's words for the
// failures the tests cause.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "files/outcome.h"
#include "files/platform.h"
#include "files/text_file.h"
#include "frames/frame_entry.h"

namespace gly::testing {

// The system's root folder and its words for the failures the tests cause.
#ifdef _WIN32
inline const std::string kRootFolder = "C:\\";
inline const std::string kNoFileReason = windowsErrorText(ERROR_FILE_NOT_FOUND);
inline const std::string kNoFolderReason = windowsErrorText(ERROR_PATH_NOT_FOUND);
#else
inline const std::string kRootFolder = "/";
inline const std::string kNoFileReason = "No such file or directory";
inline const std::string kNoFolderReason = kNoFileReason;
#endif
inline const std::string kIsFolderReason = "Is a directory";

// A file operation's outcome as the tests compare it: the reason of a
// failure, or nothing on success.
template <class T>
std::optional<std::string> failureOf(const Outcome<T>& outcome) {
    if (outcome)
        return std::nullopt;
    return outcome.reason();
}

// The lines read; none when the read failed.
inline Lines linesOf(const Outcome<Lines>& read) {
    return read ? *read : Lines{};
}

// A temporary folder removed at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Creates a small game data file, with the folders it lies in.
void makeFile(const std::filesystem::path& file);

#ifndef _WIN32
// Creates a FIFO, whose plain open waits until its other end is opened.
void makeFifo(const std::filesystem::path& path);
#endif
// Gives the file this size, as a sparse file of zero bytes where the file
// system has them.
void resizeFile(const std::filesystem::path& path, std::uintmax_t size);

// Runs `call` and gives its result. A call that still waits after 10 s ends
// the whole test run with a report instead of hanging it.
template <class Call>
auto promptly(Call call) {
    auto result = std::async(std::launch::async, std::move(call));
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fputs("A file operation still waits after 10 s.\n", stderr);
        std::abort();
    }
    return result.get();
}

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The list entries of frames with these names, numbered from 1.
inline std::vector<std::string> entriesOf(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    for (const auto& name : names)
        entries.push_back(MakeFrameEntry(static_cast<int>(entries.size()) + 1, name));
    return entries;
}

// The names in a folder, for checking that nothing was left behind.
inline std::vector<std::string> folderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace gly::testing
