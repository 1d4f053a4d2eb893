#include "files/text_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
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

std::string readError(const fs::path& path, const std::string& reason) {
    return "The file " + path.string() + " could not be read: " + reason + ".";
}

std::string writeError(const fs::path& path, const std::string& reason) {
    return "The file " + path.string() + " could not be written: " + reason + ".";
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

// Writes, flushes to the disk and closes; returns 0 or the system's error.
int writeWhole(File file, const std::string& bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 &&
#ifdef _WIN32
                         _commit(_fileno(file.get())) == 0;
#else
                         ::fsync(fileno(file.get())) == 0;
#endif
    if (!written)
        return errno;
    return std::fclose(file.release()) == 0 ? 0 : errno;
}

// An existing file must take writing as it would without the temporary file,
// so that a read-only file or a folder is refused.
std::optional<std::string> refusesWriting(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        return std::nullopt;
    File probe(std::fopen(path.string().c_str(), "ab"));
    if (!probe)
        return systemReason(errno);
    return std::nullopt;
}

}  // namespace

std::string textFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

ReadResult readLines(const fs::path& path) {
    File file(std::fopen(path.string().c_str(), "rb"));
    if (!file)
        return {{}, readError(path, systemReason(errno))};
    std::string bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get()))
        return {{}, readError(path, systemReason(errno))};
    return {splitLines(bytes), std::nullopt};
}

std::optional<std::string> writeLines(const fs::path& path, const std::vector<std::string>& lines) {
    if (auto reason = refusesWriting(path))
        return writeError(path, *reason);
    fs::path tempPath;
    File file = createFileBeside(path, tempPath);
    if (!file)
        return writeError(path, systemReason(errno));
    std::error_code ec;
    if (const int error = writeWhole(std::move(file), textFileBytes(lines)); error != 0) {
        fs::remove(tempPath, ec);
        return writeError(path, systemReason(error));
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
    return std::nullopt;
}

}  // namespace gly
