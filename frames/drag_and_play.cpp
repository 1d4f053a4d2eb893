// Moving a frame with the mouse, and the playback preview.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/main_window.h"

namespace gly {

void MainWindow::userDragsOver(int index) {
    if (dragFrom < 0 || index < 0 || index >= frameCount() || index == listIndex) return;
    makeFrameCurrent(index);
}

void MainWindow::lstframes_MouseDown(int button) {
    if (button == kLeftButton && dragFrom == -1) dragFrom = listIndex;
}

void MainWindow::lstframes_MouseUp(int button) {
    if (button != kLeftButton || dragFrom == -1) return;
    // Frames deleted while the button was held can leave the origin past the
    // list's end: then nothing moves.
    const int d = dragFrom < frameCount() ? listIndex : -1;
    if (d >= 0) {
        for (int i = dragFrom; i < d; ++i) {
            std::swap(entries[i], entries[i + 1]);
            std::swap(frameTimes[i], frameTimes[i + 1]);
        }
        for (int i = dragFrom; i > d; --i) {
            std::swap(entries[i], entries[i - 1]);
            std::swap(frameTimes[i], frameTimes[i - 1]);
        }
    }
    RenumberFrames();
    const bool moved = d >= 0 && d != dragFrom;
    dragFrom = -1;
    // The editor and the time field follow the moved frame.
    if (moved) makeFrameCurrent(d);
}

namespace {

// A frame's time in wait steps shown for 5 ms each, rounded half to even and
// limited to what the timer takes.
int displayMilliseconds(const TimeSlot& slot) {
    const double ms = std::nearbyint(timeOf(slot) * 5);
    return static_cast<int>(std::clamp(ms, 0.0, 65535.0));
}

}  // namespace

void MainWindow::cmdplay_Click() {
    playIndex = 0;
    if (frameCount() == 0) {
        playIndex = -1;
        return;
    }
    setTimerEnabled(tmrplay, true);
    setTimerInterval(tmrplay, displayMilliseconds(frameTimes[0]));
    makeFrameCurrent(0);
    editorFocused = 0;
}

void MainWindow::tmrplay_Timer() {
    ++playIndex;
    if (playIndex >= frameCount()) {
        setTimerEnabled(tmrplay, false);
        playIndex = -1;
        return;
    }
    makeFrameCurrent(playIndex);
    setTimerInterval(tmrplay, displayMilliseconds(frameTimes[playIndex]));
}

}  // namespace gly
