// Frameset files of any bytes: a file is either refused with one message and
// the window left exactly as it was, or it loads into the list and its
// frames save and load back the same.

#include <cmath>
#include <fstream>

#include "fakes.h"
#include "files/frameset.h"
#include "files/text_file.h"
#include "frames/frame_entry.h"
#include "fuzz_support.h"
#include "name/number_text.h"

namespace gly::fuzzing {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A started window whose load panel is open on its working folder.
class LoadingWindow {
  public:
    LoadingWindow() {
        window.mnufileload_Click();
        window.userEditsFileName("in.gly");
        file = fs::path(window.state().filePanel.dirFolder) / "in.gly";
    }

    // Two frames, the second current, a time in the slot after them, and
    // the load panel open.
    void reset() {
        const std::vector<TimeSlot> times = {7, 8, 9};
        window.takeFrames({MakeFrameEntry(1, "keep"), MakeFrameEntry(2, "^1me")}, times);
        window.userClicksFrame(1);
        window.mnufileload_Click();
        window.userEditsFileName("in.gly");
        app.dialogs.messages.clear();
    }

    testing::StartedWindow app;
    MainWindow& window = app.window;
    fs::path file;
};

void checkSound(const Frameset& frames) {
    const size_t count = frames.entries.size();
    require(count <= kMaxFrames, "at most 1001 frames");
    require(frames.times.size() == std::min<size_t>(count + 1, kMaxFrames),
            "a slot for every frame and the closing record");
    for (const auto& entry : frames.entries) {
        require(entry.find('\n') == std::string::npos, "no line break inside an entry");
    }
    for (const auto& time : frames.times) {
        require(!time || std::isfinite(*time), "every time is a finite number");
    }
}

// The time a slot holds after it was written with at most 15 digits.
TimeSlot asWritten(const TimeSlot& slot) {
    return slot ? TimeSlot{leadingNumber(signedNumberText(*slot))} : TimeSlot{};
}

// The frames written in the file layout and read again come back the same.
void checkRoundTrip(const Frameset& frames, const fs::path& copy) {
    writeFile(copy, textFileBytes(framesetLines(frames.entries, frames.times)));
    const Outcome<Frameset> again = LoadFrameset(copy);
    require(static_cast<bool>(again), "a written frameset loads");
    require(again->entries == frames.entries, "entries load back unchanged");
    require(again->times.size() == frames.times.size(), "as many time slots load back");
    for (size_t i = 0; i < frames.times.size(); ++i) {
        require(again->times[i] == asWritten(frames.times[i]), "times load back");
    }
}

void checkLoadedIntoWindow(const LoadingWindow& w, const Frameset& frames,
                           const WindowState& before) {
    const MainWindow& window = w.window;
    require(w.app.dialogs.messages.empty(), "a loaded file shows no message");
    require(window.state().frames.entries() == frames.entries, "the list holds the entries read");
    // The first frame is current, alone selected, and shows; none when the
    // file holds no frame.
    const bool any = !frames.entries.empty();
    std::vector<bool> firstAlone(frames.entries.size(), false);
    if (any)
        firstAlone[0] = true;
    require(window.state().frames.selection() == firstAlone, "the first frame alone is selected");
    require(window.state().frames.current() == (any ? 0 : -1), "the first frame is current");
    require(window.state().txtNamestring.get() == (any ? FrameEntryToName(frames.entries[0]) : ""),
            "the name field shows the first frame");
    for (size_t i = 0; i < kMaxFrames; ++i) {
        const TimeSlot expected = i < frames.times.size() ? frames.times[i] : before.times[i];
        require(window.state().frames.times()[i] == expected, "slots 0 to N hold the times read");
    }
    require(window.state().caption == window.state().titlePrefix + "in.gly",
            "the caption names the file");
    require(!window.filePanelOpen(), "the panel closes");
}

}  // namespace
}  // namespace gly::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    using namespace gly::fuzzing;
    static LoadingWindow w;
    writeFile(w.file, textOf(data, size));
    const Outcome<Frameset> direct = LoadFrameset(w.file);

    w.reset();
    const WindowState before = WindowState::of(w.window);
    w.window.cmdopen_Click();
    if (!direct) {
        require(
            w.app.dialogs.messages.size() == 1 && w.app.dialogs.messages[0].text == direct.reason(),
            "a refused file shows its one message");
        require(WindowState::of(w.window) == before, "a refused file changes nothing");
        return 0;
    }
    checkSound(*direct);
    checkLoadedIntoWindow(w, *direct, before);
    checkRoundTrip(*direct, w.file.parent_path() / "copy.gly");
    return 0;
}
