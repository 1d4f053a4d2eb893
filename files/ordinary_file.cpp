/*
 * Opens a path as a stdio stream only when the opened object proves to be a regular file, and
 * otherwise returns the reason in words. Both platform branches open without creating, ask the
 * open handle or descriptor for its type, refuse folders and other kinds, then return the stream
 * with the size from that same query. Ownership moves from the raw handle or descriptor to File,
 * so each refusal after the open closes whatever holds it at that point.
 */
#include "files/ordinary_file.h"

#include <sys/stat.h>

#include <cerrno>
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

std::string systemReason(int errorNumber) {
    return std::error_code(errorNumber, std::generic_category()).message();
}

#ifdef _WIN32
std::string lastSystemReason() {
    return windowsErrorText(GetLastError());
}

std::optional<std::string> deviceNameReason(const fs::path& path) {
    if (const auto device = reservedDeviceName(textOf(path.filename())))
        return "Windows reserves the name " + *device + " for a device, with any extension";
    return std::nullopt;
}
#endif

const std::string kNotOrdinaryReason = "it is not an ordinary file";
const std::string kFolderReason = systemReason(EISDIR);

#ifdef _WIN32
// Opens the file by its UTF-16 name and checks on the handle that it is an
// ordinary file on a disk: a device, a pipe or a folder is refused unread.
OpenedFile openOrdinaryFile(const fs::path& path, Access access) {
    if (const auto reason = deviceNameReason(path))
        return {nullptr, 0, *reason};
    const DWORD rights = access == Access::Read ? GENERIC_READ : FILE_APPEND_DATA;
    // OPEN_EXISTING keeps an append from creating a file, and FILE_FLAG_BACKUP_SEMANTICS lets a
    // folder open at all, so that the attribute check below can refuse it as a folder.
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
    // On success the descriptor owns the handle, and once _fdopen succeeds the stream owns the
    // descriptor. A failure closes only the current owner, since a second close could hit a reused
    // handle.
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
    // A high half of 1 and a low half of 5 make 4294967301. The cast comes first because shifting
    // a 32-bit value by 32 is undefined.
    const std::uintmax_t size =
        (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return {std::move(file), size, {}};
}
#else
namespace {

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
        // close may overwrite errno, which openOrdinaryFile reads to word the refusal.
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return file;
}

}  // namespace

OpenedFile openOrdinaryFile(const fs::path& path, Access access) {
    File file = openWithoutBlocking(path, access);
    // ENXIO: a FIFO that no one reads, or a device that is not there.
    if (!file)
        return {nullptr, 0, errno == ENXIO ? kNotOrdinaryReason : systemReason(errno)};
    struct stat status {};
    if (::fstat(fileno(file.get()), &status) != 0)
        return {nullptr, 0, systemReason(errno)};
    // A folder opened for reading gets this far, while one opened for appending already fails in
    // open with EISDIR, whose text is the same.
    if (S_ISDIR(status.st_mode))
        return {nullptr, 0, kFolderReason};
    if (!S_ISREG(status.st_mode))
        return {nullptr, 0, kNotOrdinaryReason};
    return {std::move(file), static_cast<std::uintmax_t>(status.st_size), {}};
}
#endif

}  // namespace gly
