/*
 * Gives each test a window that works on files in a temporary folder of its own. StartedWindow
 * writes the settings and makes the game folder before the window loads; tests then fill the frame
 * list with makeFrames, send keys with type, and read the list back with names and times.
 */
#include "fakes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>

#include "frames/frame_entry.h"

namespace gly::testing {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter keeps folders
    // within one program apart.
    path_ = std::filesystem::temp_directory_path() /
            ("glyphane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken rights away from the folder, which would stop its removal. The error
    // code keeps both calls from throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void makeFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "pk3";
}

void makeFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo " + path.string());
}

namespace {

std::filesystem::path withSettings(const std::filesystem::path& folder) {
    // Binary mode writes the line end as exactly these two bytes.
    std::ofstream(folder / "gly.cfg", std::ios::binary) << (folder / "game").string() << "/\r\n";
    std::filesystem::create_directories(folder / "game");
    return folder;
}

}  // namespace

StartedWindow::StartedWindow()
    : window(Ports{dialogs, random, process, withSettings(folder.path()), plainSearchRunner(),
                   [this] { return driveRoots; }}) {
    window.Form_Load();
}

void StartedWindow::makeFrames(const std::vector<std::string>& names,
                               const std::vector<double>& times) {
    std::vector<std::string> entries;
    std::vector<TimeSlot> slots;
    for (size_t i = 0; i < names.size(); ++i) {
        entries.push_back(MakeFrameEntry(static_cast<int>(i) + 1, names[i]));
        // Frames beyond the given times get 50.
        slots.push_back(i < times.size() ? times[i] : 50.0);
    }
    window.takeFrames(std::move(entries), slots);
}

std::vector<std::string> StartedWindow::names() const {
    std::vector<std::string> out;
    for (const auto& e : window.state().frames.entries()) out.push_back(FrameEntryToName(e));
    return out;
}

std::vector<double> StartedWindow::times() const {
    std::vector<double> out;
    for (int i = 0; i < window.frameCount(); ++i) out.push_back(timeOf(window.state().frames.times()[i]));
    return out;
}

void StartedWindow::type(const std::string& text) {
    // Going through unsigned char keeps bytes above 127 from turning into negative key codes.
    for (unsigned char c : text) window.Picture1_KeyPress(c);
}

}  // namespace gly::testing
