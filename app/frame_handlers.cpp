// The frame list's handlers: select, add, copy, delete, clear, the time
// field, the drag that moves a frame, and the playback preview.

#include <algorithm>
#include <cmath>

#include "app/main_window.h"
#include "app/user_action.h"
#include "frames/frame_entry.h"
#include "name/number_text.h"

namespace gly {
namespace {

const std::string kListFullMessage = "The frame list is full: it holds at most 1001 frames.";
const std::string kTimeRefusedNote =
    "The time takes a number only, such as 50 or 12.5; the key was not taken.";

// The time field's text for a slot: its signed number text, or empty.
std::string timeText(const TimeSlot& time) {
    return time ? signedNumberText(*time) : "";
}

}  // namespace

void MainWindow::RenumberFrames() {
    frames.renumber();
}

void MainWindow::lstframes_Click() {
    const int current = frames.current();
    if (current < 0)
        return;
    const std::string name = frames.name(current);
    txtNamestring.set(name);
    txttime.set(timeText(frames.time(current)));
    ShowNameInCells(name);
}

void MainWindow::makeFrameCurrent(int index) {
    frames.makeCurrent(index);
    lstframes_Click();
}

void MainWindow::takeFrames(std::vector<std::string> entries, std::span<const TimeSlot> times) {
    frames.replace(std::move(entries), times);
}

void MainWindow::replaceFrameset(std::vector<std::string> entries,
                                 std::span<const TimeSlot> times) {
    takeFrames(std::move(entries), times);
    showFirstFrame();
}

void MainWindow::showFirstFrame() {
    // The cells are not written back into the name field meanwhile, and the
    // fields take the frame's name and time while no frame is current yet,
    // so select finds them shown and rewrites nothing: every entry and time
    // stays as the frameset holds it.
    const int active = std::exchange(editorFocused, 0);
    const bool any = frameCount() > 0;
    const std::string name = any ? frames.name(0) : "";
    txtNamestring.set(name);
    txttime.set(any ? timeText(frames.time(0)) : "");
    ShowNameInCells(name);
    cursorCell = 0;
    if (any)
        makeFrameCurrent(0);
    editorFocused = active;
}

void MainWindow::userClicksFrame(int index, ClickKind kind) {
    const UserAction action(*this, "Frame click", StepKind::Select);
    if (index < 0 || index >= frameCount())
        return;
    frames.click(index, kind);
    lstframes_Click();
}

void MainWindow::userPressesList(int row, int button, bool shift, bool ctrl) {
    const UserAction action(*this, "Frame click", StepKind::Select);
    if (button == kLeftButton && row >= 0)
        userClicksFrame(row, clickKindFor(FramePointer::Mouse, shift, ctrl));
    lstframes_MouseDown(button);
}

void MainWindow::userMovesInList(int row, bool shift, bool ctrl) {
    userClicksFrame(row, clickKindFor(FramePointer::Key, shift, ctrl));
}

void MainWindow::cmdAddframe_Click() {
    if (!enabled("cmdAddframe"))
        return;
    const UserAction action(*this, "Add frame");
    if (frames.full()) {
        dialogs().message(kListFullMessage);
        return;
    }
    const int pos = frames.current() + 1;
    frames.insert(pos, MakeFrameEntry(pos + 1, ""), kDefaultFrameTime);
    makeFrameCurrent(pos);
    RenumberFrames();
}

void MainWindow::cmdcopy_Click() {
    const int current = frames.current();
    if (current < 0 || !enabled("cmdcopy"))
        return;
    const UserAction action(*this, stepName("Copy", current));
    if (frames.full()) {
        dialogs().message(kListFullMessage);
        return;
    }
    frames.insert(current + 1, frames.entry(current), frames.time(current));
    makeFrameCurrent(current + 1);
    RenumberFrames();
}

void MainWindow::Command1_Click() {
    const int k = frames.current();
    if (k < 0 || !enabled("Command1"))
        return;
    const UserAction action(*this, stepName("Delete", k));
    int target = std::abs(k - 1);
    frames.remove(k);
    RenumberFrames();
    // The focus moves while no frame is current, so a time that the time
    // field's lost-focus check corrects is stored in no frame.
    setFocus(Control::lstframes);
    // Then position |k - 1| of the shortened list becomes current (for the
    // first frame that is the one after its old neighbour), or the only one.
    if (frameCount() < 1)
        target = -1;
    if (frameCount() == 1)
        target = 0;
    if (target >= 0)
        makeFrameCurrent(target);
}

void MainWindow::mnuclearlist_Click() {
    if (!enabled("mnuclearlist"))
        return;
    const UserAction action(*this, "Clear List");
    if (unsavedChangesSettled(AfterSave::Clear))
        clearList();
}

void MainWindow::mnufilenew_Click() {
    if (!enabled("mnufilenew"))
        return;
    const UserAction action(*this, "New");
    if (unsavedChangesSettled(AfterSave::New))
        clearList();
}

// A cleared list is a new, untitled frameset, so that no save or export
// can put an empty list over the work it held.
void MainWindow::clearList() {
    frames.clear();
    becomeUntitled();
    showFirstFrame();
    statusNote.clear();
}

// The field holds only what a frameset file can keep as a time, or the
// start of it while it is typed.
void MainWindow::userEditsTime(const std::string& text) {
    if (!enabled("txttime"))
        return;
    if (!isTimeText(text)) {
        statusNote = kTimeRefusedNote;
        return;
    }
    statusNote.clear();
    const UserAction action(*this, "Time change", StepKind::Edit, "txttime");
    txttime.set(text);
}

void MainWindow::txttime_Change() {
    if (frames.current() < 0)
        return;
    frames.setSelectedTimes(leadingNumber(txttime.get()));
}

void MainWindow::txttime_LostFocus() {
    const std::string& text = txttime.get();
    if (!text.empty() && leadingNumber(text) < kMinimumTime) {
        dialogs().message(kMinimumMessage);
        txttime.set("3");
    }
}

void MainWindow::userDragsOver(int index) {
    const UserAction action(*this, "Frame click", StepKind::Select);
    if (dragFrom < 0 || index < 0 || index >= frameCount() || index == frames.current())
        return;
    makeFrameCurrent(index);
}

void MainWindow::lstframes_MouseDown(int button) {
    // While the preview loops no drag starts: it would move a frame.
    if (button == kLeftButton && dragFrom == -1 && !loopPlaying()) {
        dragFrom = frames.current();
        dragStart_ = snapshot();
    }
}

void MainWindow::lstframes_MouseUp(int button) {
    if (button != kLeftButton || dragFrom == -1)
        return;
    // Frames deleted while the button was held can leave the origin past the
    // list's end, and a preview may have begun to loop: then nothing moves.
    const int d = dragFrom < frameCount() && !loopPlaying() ? frames.current() : -1;
    const bool moved = d >= 0 && d != dragFrom;
    // A press and release in place is a click: a step only when selecting
    // the frame rewrote its entry.
    UserAction action(*this, moved ? stepName("Move", dragFrom) : "Frame click", StepKind::Select);
    if (dragStart_)
        action.startFrom(*std::exchange(dragStart_, std::nullopt));
    if (d >= 0)
        frames.move(dragFrom, d);
    RenumberFrames();
    dragFrom = -1;
    // The editor and the time field follow the moved frame.
    if (moved)
        makeFrameCurrent(d);
}

void MainWindow::cmdplay_Click() {
    const UserAction action(*this, "Play", StepKind::Select);
    if (loopPlaying()) {
        stopPlayback();
        return;
    }
    playIndex = 0;
    if (frameCount() == 0) {
        playIndex = -1;
        return;
    }
    setTimerEnabled(tmrplay, true);
    setTimerInterval(tmrplay, displayMilliseconds(frames.time(0)));
    makeFrameCurrent(0);
    editorFocused = 0;
    leaveGreyedControl();
}

void MainWindow::tmrplay_Timer() {
    const UserAction action(*this, "Play", StepKind::Select);
    ++playIndex;
    if (playIndex >= frameCount() && loopPreview && frameCount() > 0)
        playIndex = 0;
    if (playIndex >= frameCount()) {
        stopPlayback();
        return;
    }
    makeFrameCurrent(playIndex);
    setTimerInterval(tmrplay, displayMilliseconds(frames.time(playIndex)));
}

void MainWindow::stopPlayback() {
    setTimerEnabled(tmrplay, false);
    playIndex = -1;
}

bool MainWindow::loopPlaying() const {
    return loopPreview && playIndex != -1;
}

}  // namespace gly
