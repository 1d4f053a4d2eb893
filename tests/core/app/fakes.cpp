/*
 * Builds a loaded main window on fake ports and gives tests short ways to fill, read and type into
 * it. The settings file and game folder are written before the window is constructed, and
 * Form_Load runs after that. Names are wrapped in numbered entries on the way in and unwrapped on
 * the way out, so tests deal in plain names.
 */
#include "fakes.h"

#include <fstream>

#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

// Returns the folder it was given so that it can run inside the Ports initialiser, ahead of the
// window's construction.
std::filesystem::path withSettings(const std::filesystem::path& folder) {
    std::ofstream(folder / "gly.cfg", std::ios::binary) << (folder / "game").string() << "/\r\n";
    std::filesystem::create_directories(folder / "game");
    return folder;
}

}  // namespace

StartedWindow::StartedWindow()
    : window(Ports{.dialogs = dialogs,
                   .random = random,
                   .process = process,
                   .workingFolder = withSettings(folder.path()),
                   .driveRoots = [this] { return driveRoots; },
                   .settingsFolder = settingsFolder.path()}) {
    window.Form_Load();
}

void StartedWindow::makeFrames(const std::vector<std::string>& names,
                               const std::vector<double>& times) {
    std::vector<std::string> entries;
    std::vector<TimeSlot> slots;
    for (size_t i = 0; i < names.size(); ++i) {
        entries.push_back(MakeFrameEntry(static_cast<int>(i) + 1, names[i]));
        // A name without a matching time gets 50, so times may be shorter than names or empty.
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
    for (int i = 0; i < window.frameCount(); ++i)
        out.push_back(timeOf(window.state().frames.times()[i]));
    return out;
}

void StartedWindow::type(const std::string& text) {
    // Going through unsigned char keeps bytes above 127 positive as key codes.
    for (unsigned char c : text) window.Picture1_KeyPress(c);
}

}  // namespace gly::testing
