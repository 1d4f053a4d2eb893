#pragma once
// Opening a file that must be an ordinary file on a disk: a FIFO, a device
// or a folder is refused without waiting, and on Windows the file is opened
// by its UTF-16 name. Shared by the readers and writers of outside bytes.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace gly {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The system's words for an errno value.
std::string systemReason(int errorNumber);

#ifdef _WIN32
// Why the last Windows call failed, in Windows' words.
std::string lastSystemReason();

// Why Windows opens a device instead of the file `path` names; nothing when
// the name is no device's.
std::optional<std::string> deviceNameReason(const std::filesystem::path& path);
#endif

extern const std::string kNotOrdinaryReason;
extern const std::string kFolderReason;

enum class Access { Read, Append };

// An ordinary file opened, or why it was refused.
struct OpenedFile {
    File file;  // nullptr when refused
    std::uintmax_t size = 0;
    std::string refusal;
};

// Opens `path` when it is an ordinary file, checking its type on the opened
// file itself so that a name swapped in between cannot slip past.
OpenedFile openOrdinaryFile(const std::filesystem::path& path, Access access);

}  // namespace gly
