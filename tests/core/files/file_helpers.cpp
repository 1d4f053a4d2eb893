/*
 * Prepares and removes the files that tests work on. A TempFolder creates a folder of its own when
 * constructed and deletes it with its content when destroyed, while the free functions make or
 * resize single files inside such folders. Failures to make a FIFO or to resize a file are thrown,
 * so a test does not go on with the wrong file; failures during removal are ignored.
 */
#include "file_helpers.h"

#include <sys/stat.h>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace gly::testing {

TempFolder::TempFolder() {
    // Atomic, so that folders made on several threads still get different numbers.
    static std::atomic<int> counter{0};
    // Under Wine, each run's first process has the same id: a random number
    // per run keeps the runs' folders apart.
    static const unsigned run = std::random_device{}();
    path_ = std::filesystem::temp_directory_path() /
            ("glyphane-test-" + std::to_string(::getpid()) + "-" + std::to_string(run) + "-" +
             std::to_string(counter++));
    // Clears what an earlier process with the same name parts may have left, so the folder starts
    // empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so both calls report into a variable that nobody reads.
    std::error_code ignored;
    // A test may have taken away its rights to the folder, and without them the content could not
    // be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void makeFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "pk3";
}

#ifndef _WIN32
void makeFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo " + path.string());
}
#endif

void resizeFile(const std::filesystem::path& path, std::uintmax_t size) {
#ifdef _WIN32
    // The C library's resize stops at 2 GiB here.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path.string());
    DWORD returned = 0;
    // Set before the file grows, so the new range need not take disk space. The result is not
    // checked: without sparse files, the resize below still works.
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool resized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    // Closed before the throw, so the handle does not leak.
    CloseHandle(file);
    if (!resized)
        throw std::runtime_error("cannot resize " + path.string());
#else
    std::filesystem::resize_file(path, size);
#endif
}

}  // namespace gly::testing
