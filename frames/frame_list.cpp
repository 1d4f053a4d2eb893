// The frame list: select, rename (in the name field's change), add, copy,
// delete, clear, and the time field.

#include <algorithm>
#include <cmath>

#include "app/main_window.h"
#include "frames/frame_entry.h"
#include "name/number_text.h"

namespace gly {
namespace {

const std::string kListFullMessage = "The frame list is full: it holds at most 1001 frames.";

}  // namespace

int MainWindow::selectedCount() const {
    return static_cast<int>(std::count(selected.begin(), selected.end(), true));
}

void MainWindow::RenumberFrames() {
    for (int i = 0; i < frameCount(); ++i) {
        entries[i] = MakeFrameEntry(i + 1, FrameEntryToName(entries[i]));
    }
}

void MainWindow::lstframes_Click() {
    if (listIndex < 0) return;
    const std::string name = FrameEntryToName(entries[listIndex]);
    txtNamestring.set(name);
    txttime.set(frameTimes[listIndex] ? signedNumberText(*frameTimes[listIndex]) : "");
    ShowNameInCells(name);
}

void MainWindow::makeFrameCurrent(int index) {
    std::fill(selected.begin(), selected.end(), false);
    listIndex = index;
    if (index >= 0) {
        selected[index] = true;
        selectionAnchor_ = index;
    }
    lstframes_Click();
}

void MainWindow::userClicksFrame(int index, ClickKind kind) {
    if (index < 0 || index >= frameCount()) return;
    switch (kind) {
        case ClickKind::Plain:
            std::fill(selected.begin(), selected.end(), false);
            selected[index] = true;
            selectionAnchor_ = index;
            break;
        case ClickKind::Toggle:
            selected[index] = !selected[index];
            selectionAnchor_ = index;
            break;
        case ClickKind::Range: {
            const int anchor = selectionAnchor_ >= 0 && selectionAnchor_ < frameCount() ? selectionAnchor_ : index;
            std::fill(selected.begin(), selected.end(), false);
            for (int i = std::min(anchor, index); i <= std::max(anchor, index); ++i) selected[i] = true;
            break;
        }
    }
    listIndex = index;
    lstframes_Click();
}

void MainWindow::insertEntry(int pos, const std::string& entry, TimeSlot time) {
    entries.insert(entries.begin() + pos, entry);
    selected.insert(selected.begin() + pos, false);
    std::move_backward(frameTimes.begin() + pos, frameTimes.begin() + frameCount() - 1,
                       frameTimes.begin() + frameCount());
    frameTimes[pos] = time;
}

void MainWindow::cmdAddframe_Click() {
    if (frameCount() >= kMaxFrames) {
        dialogs().message(kListFullMessage);
        return;
    }
    const int pos = listIndex + 1;
    insertEntry(pos, MakeFrameEntry(pos + 1, ""), kDefaultFrameTime);
    makeFrameCurrent(pos);
    RenumberFrames();
}

void MainWindow::cmdcopy_Click() {
    if (listIndex < 0) return;
    if (frameCount() >= kMaxFrames) {
        dialogs().message(kListFullMessage);
        return;
    }
    const int pos = listIndex + 1;
    insertEntry(pos, entries[pos - 1], frameTimes[pos - 1]);
    makeFrameCurrent(pos);
    RenumberFrames();
}

void MainWindow::Command1_Click() {
    if (listIndex < 0) return;
    const int k = listIndex;
    int target = std::abs(k - 1);
    std::move(frameTimes.begin() + k + 1, frameTimes.begin() + frameCount(), frameTimes.begin() + k);
    entries.erase(entries.begin() + k);
    selected.erase(selected.begin() + k);
    // The list keeps no current frame once its entry is gone.
    listIndex = -1;
    RenumberFrames();
    setFocus(Control::lstframes);
    if (frameCount() < 1) target = -1;
    if (frameCount() == 1) target = 0;
    if (target >= 0) makeFrameCurrent(target);
}

void MainWindow::mnuclearlist_Click() {
    entries.clear();
    selected.clear();
    listIndex = -1;
    selectionAnchor_ = -1;
}

void MainWindow::txttime_Change() {
    if (listIndex < 0) return;
    const double time = leadingNumber(txttime.get());
    for (int i = 0; i < frameCount(); ++i) {
        if (selected[i]) frameTimes[i] = time;
    }
}

void MainWindow::txttime_LostFocus() {
    const std::string& text = txttime.get();
    if (!text.empty() && leadingNumber(text) < kMinimumTime) {
        dialogs().message(kMinimumMessage);
        txttime.set("3");
    }
}

}  // namespace gly
