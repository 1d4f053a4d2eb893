#include "files/text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "files/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gly {
namespace fs = std::filesystem;
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string systemReason(int errorNumber) {
    return std::error_code(errorNumber, std::generic_category()).message();
}

#ifdef _WIN32
// Why the last Windows call failed, in Windows' words.
std::string lastSystemReason() {
    return windowsErrorText(GetLastError());
}
#endif

Failure readError(const fs::path& path, const std::string& reason) {
    return {"The file " + path.string() + " could not be read: " + reason + "."};
}

Failure writeError(const fs::path& path, const std::string& reason) {
    return {"The file " + path.string() + " could not be written: " + reason + "."};
}

const std::string kNotOrdinaryReason = "it is not an ordinary file";
const std::string kFolderReason = systemReason(EISDIR);

std::string tooLargeReason() {
    return "it is larger than " + std::to_string(kLargestFileBytes) +
           " bytes, more than any Glyphane file holds";
}

std::string longFirstLineReason() {
    return "its first line is longer than " + std::to_string(kLongestLineBytes) + " bytes";
}

#ifdef _WIN32
// Why Windows opens a device instead of the file `path` names; nothing when
// the name is no device's.
std::optional<std::string> deviceNameReason(const fs::path& path) {
    if (const auto device = reservedDeviceName(textOf(path.filename())))
        return "Windows reserves the name " + *device + " for a device, with any extension";
    return std::nullopt;
}
#endif

enum class Access { Read, Append };

// An ordinary file opened, or why it was refused.
struct OpenedFile {
    File file;  // nullptr when refused
    std::uintmax_t size = 0;
    std::string refusal;
};

#ifdef _WIN32
// Opens the file by its UTF-16 name and checks on the handle that it is an
// ordinary file on a disk: a device, a pipe or a folder is refused unread.
OpenedFile openOrdinaryFile(const fs::path& path, Access access) {
    if (const auto reason = deviceNameReason(path))
        return {nullptr, 0, *reason};
    const DWORD rights = access == Access::Read ? GENERIC_READ : FILE_APPEND_DATA;
    HANDLE handle =
        CreateFileW(path.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {nullptr, 0, lastSystemReason()};
    BY_HANDLE_FILE_INFORMATION information{};
    const bool onDisk = GetFileType(handle) == FILE_TYPE_DISK;
    if (!onDisk || !GetFileInformationByHandle(handle, &information)) {
        CloseHandle(handle);
        return {nullptr, 0, kNotOrdinaryReason};
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        CloseHandle(handle);
        return {nullptr, 0, kFolderReason};
    }
    const int flags = access == Access::Read ? _O_RDONLY | _O_BINARY : _O_APPEND | _O_BINARY;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (descriptor < 0) {
        CloseHandle(handle);
        return {nullptr, 0, systemReason(errno)};
    }
    File file(_fdopen(descriptor, access == Access::Read ? "rb" : "ab"));
    if (!file) {
        _close(descriptor);
        return {nullptr, 0, systemReason(errno)};
    }
    const std::uintmax_t size =
        (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return {std::move(file), size, {}};
}
#else
// Opens the file without waiting: a FIFO's open would wait for its other end.
File openWithoutBlocking(const fs::path& path, Access access) {
    const char* mode = access == Access::Read ? "rb" : "ab";
    const int flags = (access == Access::Read ? O_RDONLY : O_WRONLY | O_APPEND) | O_NONBLOCK |
                      O_NOCTTY | O_CLOEXEC;
    const int descriptor = ::open(path.c_str(), flags);
    if (descriptor < 0)
        return nullptr;
    File file(::fdopen(descriptor, mode));
    if (!file) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return file;
}

// Opens `path` when it is an ordinary file, checking the type on the opened
// file itself so that a name swapped in between cannot slip past.
OpenedFile openOrdinaryFile(const fs::path& path, Access access) {
    File file = openWithoutBlocking(path, access);
    // ENXIO: a FIFO that no one reads, or a device that is not there.
    if (!file)
        return {nullptr, 0, errno == ENXIO ? kNotOrdinaryReason : systemReason(errno)};
    struct stat status {};
    if (::fstat(fileno(file.get()), &status) != 0)
        return {nullptr, 0, systemReason(errno)};
    if (S_ISDIR(status.st_mode))
        return {nullptr, 0, kFolderReason};
    if (!S_ISREG(status.st_mode))
        return {nullptr, 0, kNotOrdinaryReason};
    return {std::move(file), static_cast<std::uintmax_t>(status.st_size), {}};
}
#endif

struct Bytes {
    std::string bytes;
    int error = 0;  // the system's error when reading failed
};

// Reads up to `limit` bytes and one more, so that the caller can tell a file
// that holds more than `limit`, even one that grew after it was opened.
Bytes readAtMost(std::FILE* file, std::uintmax_t limit) {
    Bytes read;
    char buffer[4096];
    while (read.bytes.size() <= limit) {
        const size_t wanted = static_cast<size_t>(
            std::min<std::uintmax_t>(sizeof buffer, limit + 1 - read.bytes.size()));
        const size_t got = std::fread(buffer, 1, wanted, file);
        read.bytes.append(buffer, got);
        if (got < wanted)
            break;
    }
    if (std::ferror(file))
        read.error = errno;
    return read;
}

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.push_back(bytes.substr(start, end - start));
        start = next;
    }
    return lines;
}

// Creates a new file beside `path` that no one else uses; its name goes
// into `tempPath`. Returns nullptr, with the reason in `reason`, when none
// can be made.
File createFileBeside(const fs::path& path, fs::path& tempPath, std::string& reason) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        tempPath = path;
        tempPath += ".tmp" + std::to_string(attempt);
#ifdef _WIN32
        // Written through to the disk, as the rename that follows is.
        HANDLE handle = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            reason = lastSystemReason();
            return nullptr;
        }
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
        File file(descriptor < 0 ? nullptr : _fdopen(descriptor, "wb"));
        if (!file) {
            reason = systemReason(errno);
            if (descriptor < 0)
                CloseHandle(handle);
            else
                _close(descriptor);
            DeleteFileW(tempPath.c_str());
        }
        return file;
#else
        File file(std::fopen(tempPath.c_str(), "wbx"));
        if (file || errno != EEXIST) {
            reason = systemReason(errno);
            return file;
        }
#endif
    }
    reason = systemReason(EEXIST);
    return nullptr;
}

#ifdef _WIN32
// The file a write to `path` changes: the final target of a symbolic link
// (also of a link of the system underneath Wine, which Wine shows as a
// plain file), else `path` itself. A path that cannot be followed is
// written as it is.
Outcome<fs::path> fileWrittenFor(const fs::path& path) {
    HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return path;
    std::wstring target(32768, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()), 0);
    CloseHandle(handle);
    if (length == 0 || length >= target.size())
        return path;
    target.resize(length);
    // Windows gives it in its long form; the plain form works as well and
    // is the one the rest of the writer takes.
    if (target.starts_with(L"\\\\?\\UNC\\"))
        return fs::path(L"\\" + target.substr(7));
    if (target.starts_with(L"\\\\?\\"))
        return fs::path(target.substr(4));
    return fs::path(target);
}
#else
// Links followed before a chain of symbolic links counts as a loop, as the
// system counts them.
constexpr int kMostLinksFollowed = 40;

// The file a write to `path` changes: the target of a symbolic link (of
// each link of a chain in turn), else `path` itself. A link whose target is
// missing leads to that target, which the write makes.
Outcome<fs::path> fileWrittenFor(const fs::path& path) {
    fs::path target = path;
    for (int followed = 0;; ++followed) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec)))
            return target;
        if (followed == kMostLinksFollowed)
            return Failure{systemReason(ELOOP)};
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return Failure{ec.message()};
        target = target.parent_path() / next;  // an absolute target replaces the whole path
    }
}
#endif

// Puts the complete temporary file in the place of `path` in one step.
Done replaceWith(const fs::path& tempPath, const fs::path& path) {
#ifdef _WIN32
    if (!MoveFileExW(tempPath.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Failure{lastSystemReason()};
    return {};
#else
    std::error_code ec;
    const auto oldStatus = fs::status(path, ec);
    if (fs::exists(oldStatus))
        fs::permissions(tempPath, oldStatus.permissions(), ec);
    fs::rename(tempPath, path, ec);
    if (ec)
        return Failure{ec.message()};
    return {};
#endif
}

// Writes, flushes to the disk and closes; the system's reason on failure.
Done writeWhole(File file, const std::string& bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 &&
#ifdef _WIN32
                         _commit(_fileno(file.get())) == 0;
#else
                         ::fsync(fileno(file.get())) == 0;
#endif
    if (!written || std::fclose(file.release()) != 0)
        return Failure{systemReason(errno)};
    return {};
}

// An existing file must take writing as it would without the temporary file,
// so that a read-only file, a folder, a FIFO or a device is refused.
Done takesWriting(const fs::path& path) {
#ifdef _WIN32
    // Windows keeps a read-only file even from those allowed to write it, so
    // the rename must not replace one.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        (attributes & FILE_ATTRIBUTE_READONLY))
        return Failure{"it is read-only"};
#endif
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status))
        return {};
    // A FIFO or device is refused unopened: its open reaches whoever is at the other end.
    if (!fs::is_regular_file(status) && !fs::is_directory(status))
        return Failure{kNotOrdinaryReason};
    const OpenedFile probe = openOrdinaryFile(path, Access::Append);
    if (!probe.file)
        return Failure{probe.refusal};
    return {};
}

}  // namespace

std::string textFileBytes(const Lines& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

Outcome<Lines> readLines(const fs::path& path) {
    const OpenedFile opened = openOrdinaryFile(path, Access::Read);
    if (!opened.file)
        return readError(path, opened.refusal);
    // The size is known before reading, so a huge file is refused at once.
    if (opened.size > kLargestFileBytes)
        return readError(path, tooLargeReason());
    const Bytes read = readAtMost(opened.file.get(), kLargestFileBytes);
    if (read.error != 0)
        return readError(path, systemReason(read.error));
    if (read.bytes.size() > kLargestFileBytes)
        return readError(path, tooLargeReason());
    return splitLines(read.bytes);
}

Outcome<Lines> readLeadingLines(const fs::path& path, std::uintmax_t limit) {
    const OpenedFile opened = openOrdinaryFile(path, Access::Read);
    if (!opened.file)
        return readError(path, opened.refusal);
    Bytes read = readAtMost(opened.file.get(), limit);
    if (read.error != 0)
        return readError(path, systemReason(read.error));
    if (read.bytes.size() > limit) {
        const size_t lastLineEnd = read.bytes.rfind('\n', limit - 1);
        read.bytes.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
    }
    return splitLines(read.bytes);
}

Outcome<Lines> readFirstLine(const fs::path& path) {
    const OpenedFile opened = openOrdinaryFile(path, Access::Read);
    if (!opened.file)
        return readError(path, opened.refusal);
    const Bytes read = readAtMost(opened.file.get(), kLongestLineBytes + 2);  // with CR LF
    if (read.error != 0)
        return readError(path, systemReason(read.error));
    Lines lines = splitLines(read.bytes);
    lines.resize(std::min<size_t>(lines.size(), 1));
    if (!lines.empty() && lines.front().size() > kLongestLineBytes)
        return readError(path, longFirstLineReason());
    return lines;
}

Done writeLines(const fs::path& path, const Lines& lines) {
    return writeFileBytes(path, textFileBytes(lines));
}

Done writeFileBytes(const fs::path& path, const std::string& bytes) {
#ifdef _WIN32
    if (const auto reason = deviceNameReason(path))
        return writeError(path, *reason);
#endif
    // A link stays a link: its target takes the new bytes.
    const Outcome<fs::path> target = fileWrittenFor(path);
    if (!target)
        return writeError(path, target.reason());
    if (const Done writable = takesWriting(*target); !writable)
        return writeError(path, writable.reason());
    fs::path tempPath;
    std::string reason;
    File file = createFileBeside(*target, tempPath, reason);
    if (!file)
        return writeError(path, reason);
    Done done = writeWhole(std::move(file), bytes);
    if (done)
        done = replaceWith(tempPath, *target);
    if (!done) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        return writeError(path, done.reason());
    }
    return {};
}

}  // namespace gly
