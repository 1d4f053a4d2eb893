#include "files/text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <io.h>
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

Failure readError(const fs::path& path, const std::string& reason) {
    return {"The file " + path.string() + " could not be read: " + reason + "."};
}

Failure writeError(const fs::path& path, const std::string& reason) {
    return {"The file " + path.string() + " could not be written: " + reason + "."};
}

const std::string kNotOrdinaryReason = "it is not an ordinary file";

std::string tooLargeReason() {
    return "it is larger than " + std::to_string(kLargestFileBytes) +
           " bytes, more than any Glyphane file holds";
}

std::string longFirstLineReason() {
    return "its first line is longer than " + std::to_string(kLongestLineBytes) + " bytes";
}

enum class Access { Read, Append };

// An ordinary file opened, or why it was refused.
struct OpenedFile {
    File file;  // nullptr when refused
    std::uintmax_t size = 0;
    std::string refusal;
};

// Opens the file without waiting: a FIFO's open would wait for its other end.
File openWithoutBlocking(const fs::path& path, Access access) {
    const char* mode = access == Access::Read ? "rb" : "ab";
#ifdef _WIN32
    return File(std::fopen(path.string().c_str(), mode));
#else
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
#endif
}

// Opens `path` when it is an ordinary file, checking the type on the opened
// file itself so that a name swapped in between cannot slip past.
OpenedFile openOrdinaryFile(const fs::path& path, Access access) {
    File file = openWithoutBlocking(path, access);
    // ENXIO: a FIFO that no one reads, or a device that is not there.
    if (!file)
        return {nullptr, 0, errno == ENXIO ? kNotOrdinaryReason : systemReason(errno)};
#ifdef _WIN32
    struct _stat64 status {};
    const bool known = _fstat64(_fileno(file.get()), &status) == 0;
    const auto type = status.st_mode & _S_IFMT;
    const bool folder = type == _S_IFDIR;
    const bool ordinary = type == _S_IFREG;
#else
    struct stat status {};
    const bool known = ::fstat(fileno(file.get()), &status) == 0;
    const bool folder = S_ISDIR(status.st_mode);
    const bool ordinary = S_ISREG(status.st_mode);
#endif
    if (!known)
        return {nullptr, 0, systemReason(errno)};
    if (folder)
        return {nullptr, 0, systemReason(EISDIR)};
    if (!ordinary)
        return {nullptr, 0, kNotOrdinaryReason};
    return {std::move(file), static_cast<std::uintmax_t>(status.st_size), {}};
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
// into `tempPath`. Returns nullptr with errno set when none can be made.
File createFileBeside(const fs::path& path, fs::path& tempPath) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        tempPath = path;
        tempPath += ".tmp" + std::to_string(attempt);
        File file(std::fopen(tempPath.string().c_str(), "wbx"));
        if (file || errno != EEXIST)
            return file;
    }
    return nullptr;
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
    if (const Done writable = takesWriting(path); !writable)
        return writeError(path, writable.reason());
    fs::path tempPath;
    File file = createFileBeside(path, tempPath);
    if (!file)
        return writeError(path, systemReason(errno));
    std::error_code ec;
    if (const Done written = writeWhole(std::move(file), bytes); !written) {
        fs::remove(tempPath, ec);
        return writeError(path, written.reason());
    }
    const auto oldStatus = fs::status(path, ec);
    if (fs::exists(oldStatus))
        fs::permissions(tempPath, oldStatus.permissions(), ec);
    fs::rename(tempPath, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        return writeError(path, ec.message());
    }
    return {};
}

}  // namespace gly
