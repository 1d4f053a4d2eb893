#include "files/game_search.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif
#ifdef __linux__
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gly {

std::filesystem::path SearchProgress::currentFolder() {
    folderWanted_.store(true, std::memory_order_relaxed);
    std::lock_guard lock(folderMutex_);
    return folder_;
}

void SearchProgress::folderStarted(const std::filesystem::path::string_type& folder) {
    folders_.fetch_add(1, std::memory_order_relaxed);
    if (folderWanted_.load(std::memory_order_relaxed) &&
        folderWanted_.exchange(false, std::memory_order_relaxed)) {
        std::lock_guard lock(folderMutex_);
        folder_ = folder;
    }
}

namespace {

namespace fs = std::filesystem;
using NativeString = fs::path::string_type;
using NativeChar = fs::path::value_type;
using NativeView = std::basic_string_view<NativeChar>;
constexpr NativeChar kSeparator = fs::path::preferred_separator;

enum class EntryKind { Folder, File, Other };

NativeChar lowerAscii(NativeChar c) {
    return c >= 'A' && c <= 'Z' ? static_cast<NativeChar>(c - 'A' + 'a') : c;
}

bool sameNameIgnoringCase(NativeView a, NativeView b) {
    return std::ranges::equal(a, b, {}, lowerAscii, lowerAscii);
}

bool isPseudoFileSystem([[maybe_unused]] const NativeString& folder) {
#ifdef __linux__
    return folder == "/proc/" || folder == "/sys/" || folder == "/dev/" || folder == "/run/";
#else
    return false;
#endif
}

// Listing positions from the walk's root down to an entry. Comparing two of
// them lexicographically gives their order in a depth-first walk.
using WalkOrder = std::vector<std::uint32_t>;

#ifdef __linux__
// An open folder. Subfolders are opened relative to their open parent, which
// spares the kernel a walk of their whole path.
class OpenFolder {
  public:
    explicit OpenFolder(int fd) : fd_(fd) {}
    OpenFolder(OpenFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OpenFolder& operator=(OpenFolder&&) = delete;
    ~OpenFolder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

  private:
    int fd_;
};
constexpr bool kOpensBelowParent = true;
#elif defined(_WIN32)
// A folder's listing, opened by its full path with its first entry read.
class OpenFolder {
  public:
    explicit OpenFolder(const NativeString& path) {
        const NativeString pattern = longPathForm(path) + L'*';
        // The basic information (no short 8.3 names) in large batches.
        handle_ = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry_, FindExSearchNameMatch,
                                   nullptr, FIND_FIRST_EX_LARGE_FETCH);
    }
    OpenFolder(OpenFolder&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)), entry_(other.entry_) {}
    OpenFolder& operator=(OpenFolder&&) = delete;
    ~OpenFolder() {
        if (handle_ != INVALID_HANDLE_VALUE)
            FindClose(handle_);
    }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAW& entry() const { return entry_; }
    bool next() { return FindNextFileW(handle_, &entry_); }

  private:
    // A path longer than Windows' old limit of 260 characters is given in
    // the form that lifts it.
    static NativeString longPathForm(const NativeString& path) {
        constexpr std::size_t kOldLimit = MAX_PATH - 12;  // room for a file name
        const bool drivePath = path.size() > 2 && path[1] == L':';
        return path.size() >= kOldLimit && drivePath ? L"\\\\?\\" + path : path;
    }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW entry_{};
};
constexpr bool kOpensBelowParent = false;
#else
// A folder's listing, opened by its full path.
class OpenFolder {
  public:
    explicit OpenFolder(const NativeString& path) : entries_(path, error_) {}
    bool isOpen() const { return !error_; }
    fs::directory_iterator& entries() { return entries_; }

  private:
    std::error_code error_;
    fs::directory_iterator entries_;
};
constexpr bool kOpensBelowParent = false;
#endif

struct PendingFolder {
    NativeString path;                         // ends with a separator
    WalkOrder order;                           // empty for the root
    std::size_t nameStart = 0;                 // where its own name begins in `path`
    std::shared_ptr<const OpenFolder> parent;  // kept open for opening this one
};

struct Match {
    WalkOrder order;
    NativeString path;
};

#ifdef __linux__
// Reads folder listings with the kernel's directory reader, taking each entry's
// type from the listing itself (a stat only where the file system leaves the
// type unknown). One reader per thread: it owns the listing buffer.
class FolderReader {
  public:
    // Opens a folder found in the walk without following a link; only the
    // root may be one.
    OpenFolder open(const PendingFolder& folder) {
        constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
        if (folder.order.empty())
            return OpenFolder(::open(folder.path.c_str(), kFlags));
        if (!folder.parent)
            return OpenFolder(::open(folder.path.c_str(), kFlags | O_NOFOLLOW));
        name_.assign(folder.path, folder.nameStart, folder.path.size() - 1 - folder.nameStart);
        return OpenFolder(::openat(folder.parent->fd(), name_.c_str(), kFlags | O_NOFOLLOW));
    }

    // Calls onEntry(name, kind) for each entry in listing order.
    template <class OnEntry>
    void list(OpenFolder& folder, OnEntry&& onEntry) {
        for (;;) {
            const ssize_t got = ::getdents64(folder.fd(), buffer_.data(), buffer_.size());
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer_.data() + at);
                at += entry->d_reclen;
                onEntry(NativeView(entry->d_name), kindOf(folder.fd(), *entry));
            }
        }
    }

  private:
    static EntryKind kindOf(int folderFd, const dirent64& entry) {
        switch (entry.d_type) {
            case DT_DIR:
                return EntryKind::Folder;
            case DT_REG:
                return EntryKind::File;
            case DT_UNKNOWN: {
                struct stat info {};
                if (::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                    return EntryKind::Other;
                if (S_ISDIR(info.st_mode))
                    return EntryKind::Folder;
                return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
            }
            default:
                return EntryKind::Other;
        }
    }

    alignas(dirent64) std::array<char, std::size_t{32} * 1024> buffer_;
    std::string name_;
};
#elif defined(_WIN32)
// Reads folder listings with FindFirstFileExW, whose entries carry their
// attributes. A reparse point (a junction, a symbolic link, a mount point)
// is never followed.
class FolderReader {
  public:
    OpenFolder open(const PendingFolder& folder) { return OpenFolder(folder.path); }

    template <class OnEntry>
    void list(OpenFolder& folder, OnEntry&& onEntry) {
        if (!folder.isOpen())
            return;
        do {
            onEntry(NativeView(folder.entry().cFileName), kindOf(folder.entry().dwFileAttributes));
        } while (folder.next());
    }

  private:
    static EntryKind kindOf(DWORD attributes) {
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return EntryKind::Other;
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? EntryKind::Folder : EntryKind::File;
    }
};
#else
// Reads folder listings through the standard library, whose directory entries
// carry the type the system's listing gave.
class FolderReader {
  public:
    OpenFolder open(const PendingFolder& folder) { return OpenFolder(folder.path); }

    template <class OnEntry>
    void list(OpenFolder& folder, OnEntry&& onEntry) {
        std::error_code error;
        for (auto& it = folder.entries(); it != fs::directory_iterator(); it.increment(error))
            onEntry(NativeView(it->path().filename().native()), kindOf(*it));
    }

  private:
    static EntryKind kindOf(const fs::directory_entry& entry) {
        std::error_code error;
        if (entry.is_symlink(error))
            return EntryKind::Other;
        if (entry.is_directory(error))
            return EntryKind::Folder;
        return entry.is_regular_file(error) ? EntryKind::File : EntryKind::Other;
    }
};
#endif

// The walk: each thread walks depth-first through a stack of its own and hands
// the oldest half of it (the largest subtrees) to threads that ran out of
// work. Matches are ordered by their WalkOrder, so the result does not depend
// on which thread reads which folder first.
class TreeWalk {
  public:
    TreeWalk(NativeString fileName, SearchProgress* progress)
        : fileName_(std::move(fileName)), progress_(progress) {}

    std::optional<fs::path> run(NativeString root) {
        shared_.push_back({std::move(root), {}, 0, nullptr});
        std::vector<std::jthread> helpers;
        try {
            while (helpers.size() + 1 < kThreads) helpers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Fewer threads only make the walk slower.
        }
        work();
        helpers.clear();
        if (!match_ || cancelled())
            return std::nullopt;
        return fs::path(std::move(match_->path));
    }

  private:
    // Enough to keep a disk busy on a cold walk; two suffice once the
    // listings are cached.
    static constexpr std::size_t kThreads = 4;
    // Open folders kept for their subfolders, well below the system's limit
    // of open files.
    static constexpr int kMaxKeptOpen = 256;

    bool cancelled() const { return progress_ && progress_->cancelled(); }

    void work() {
        auto reader = std::make_unique<FolderReader>();
        std::vector<PendingFolder> own;
        {
            std::lock_guard lock(mutex_);
            ++threads_;
        }
        while (takeShared(own)) {
            while (!own.empty() && !cancelled()) {
                PendingFolder folder = std::move(own.back());
                own.pop_back();
                std::vector<PendingFolder> subfolders = search(folder, *reader);
                // Pushed last first, so that the first one listed comes next.
                std::move(subfolders.rbegin(), subfolders.rend(), std::back_inserter(own));
                if (own.size() > 1 && waiting_.load(std::memory_order_relaxed) > 0)
                    share(own);
            }
            own.clear();
        }
    }

    // Waits for a shared folder and takes it; false once every thread is out
    // of work, or when the search is cancelled.
    bool takeShared(std::vector<PendingFolder>& own) {
        std::unique_lock lock(mutex_);
        ++waiting_;
        const auto over = [this] { return waiting_ == threads_ || cancelled(); };
        wake_.wait(lock, [&] { return !shared_.empty() || over(); });
        if (shared_.empty() || cancelled()) {
            wake_.notify_all();  // the others see the end too
            return false;
        }
        --waiting_;
        own.push_back(std::move(shared_.back()));
        shared_.pop_back();
        return true;
    }

    void share(std::vector<PendingFolder>& own) {
        const auto half = own.begin() + static_cast<std::ptrdiff_t>(own.size() / 2);
        std::lock_guard lock(mutex_);
        std::move(own.begin(), half, std::back_inserter(shared_));
        own.erase(own.begin(), half);
        wake_.notify_all();
    }

    // Lists one folder: records matches, gives its subfolders in listing order.
    std::vector<PendingFolder> search(PendingFolder& folder, FolderReader& reader) {
        if (progress_)
            progress_->folderStarted(folder.path);
        OpenFolder open = reader.open(folder);
        folder.parent.reset();
        std::vector<PendingFolder> subfolders;
        if (!open.isOpen())
            return subfolders;
        std::uint32_t position = 0;
        reader.list(open, [&](NativeView name, EntryKind kind) {
            ++position;
            if (name.empty() || name.front() == '.')
                return;
            if (kind == EntryKind::Folder) {
                NativeString path = folder.path;
                path.append(name).push_back(kSeparator);
                if (!isPseudoFileSystem(path))
                    subfolders.push_back(
                        {std::move(path), orderOf(folder, position), folder.path.size(), nullptr});
            } else if (kind == EntryKind::File && sameNameIgnoringCase(name, fileName_)) {
                recordMatch({orderOf(folder, position), folder.path + NativeString(name)});
            }
        });
        if (kOpensBelowParent && !subfolders.empty())
            keepOpenFor(std::move(open), subfolders);
        return subfolders;
    }

    // Shares the open folder with its subfolders until the last one is open.
    void keepOpenFor(OpenFolder&& open, std::vector<PendingFolder>& subfolders) {
        if (keptOpen_.fetch_add(1) >= kMaxKeptOpen) {
            --keptOpen_;
            return;
        }
        const std::shared_ptr<const OpenFolder> shared(new OpenFolder(std::move(open)),
                                                       [this](const OpenFolder* folder) {
                                                           delete folder;
                                                           --keptOpen_;
                                                       });
        for (auto& subfolder : subfolders) subfolder.parent = shared;
    }

    static WalkOrder orderOf(const PendingFolder& folder, std::uint32_t position) {
        WalkOrder order;
        order.reserve(folder.order.size() + 1);
        order.assign(folder.order.begin(), folder.order.end());
        order.push_back(position);
        return order;
    }

    void recordMatch(Match match) {
        std::lock_guard lock(matchMutex_);
        if (!match_ || match_->order < match.order)
            match_ = std::move(match);
    }

    const NativeString fileName_;
    SearchProgress* const progress_;

    std::atomic<int> keptOpen_{0};  // outlives the folders that share them
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<PendingFolder> shared_;  // handed over to threads out of work
    int threads_ = 0;                    // threads that have begun
    std::atomic<int> waiting_{0};        // of those, the ones out of work

    std::mutex matchMutex_;
    std::optional<Match> match_;
};

NativeString withSeparator(NativeString folder) {
    if (folder.empty() || folder.back() != kSeparator)
        folder.push_back(kSeparator);
    return folder;
}

class PlainSearchRunner : public SearchRunner {
  public:
    std::optional<fs::path> run(const fs::path& root, const std::string& fileName) override {
        return SearchFolder(root, fileName);
    }
};

}  // namespace

std::optional<fs::path> SearchFolder(const fs::path& folder, const std::string& fileName,
                                     SearchProgress* progress) {
    TreeWalk walk(fs::path(fileName).native(), progress);
    return walk.run(withSeparator(folder.native()));
}

std::optional<fs::path> FindGameInstall(const fs::path& root, SearchRunner& runner) {
    return runner.run(withSeparator(root.native()), kGameFileName);
}

namespace {

// The entry of `folder` named `name` in any letter case, of the kind asked.
std::optional<fs::path> entryIgnoringCase(const fs::path& folder, NativeView name, bool isFolder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        const bool kindFits = isFolder ? it->is_directory(ignored) : it->is_regular_file(ignored);
        if (kindFits && sameNameIgnoringCase(it->path().filename().native(), name))
            return it->path();
    }
    return std::nullopt;
}

bool holdsGameFile(const fs::path& folder) {
    return entryIgnoringCase(folder, fs::path(kGameFileName).native(), false).has_value();
}

}  // namespace

std::optional<fs::path> gameFolderAt(const fs::path& chosen) {
    if (holdsGameFile(chosen))
        return chosen;
    const NativeString main = fs::path("main").native();
    if (auto inner = entryIgnoringCase(chosen, main, true); inner && holdsGameFile(*inner))
        return inner;
    return std::nullopt;
}

SearchRunner& plainSearchRunner() {
    static PlainSearchRunner runner;
    return runner;
}

}  // namespace gly
