#include "files/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "files/ordinary_file.h"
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

Failure readError(const fs::path& path, const std::string& reason) {
    return {"The file " + path.string() + " could not be read: " + reason + "."};
}

Failure writeError(const fs::path& path, const std::string& reason) {
    return {"The file " + path.string() + " could not be written: " + reason + "."};
}

std::string tooLargeReason() {
    return "it is larger than " + std::to_string(kLargestFileBytes) +
           " bytes, more than any Glyphane file holds";
}

std::string longFirstLineReason() {
    return "its first line is longer than " + std::to_string(kLongestLineBytes) + " bytes";
}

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
