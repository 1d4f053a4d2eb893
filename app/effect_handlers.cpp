// The effects' handlers: Apply with its checks and the frame step every
// generator makes each of its frames with, and the eight generators.
//
// The scrolls slide the name one cell per frame through a row of dashes: the
// right scrolls put dashes in front of the name text, the left scrolls shift
// the cells and feed a white dash in at the right end. The colour loops keep
// the characters and turn the sixteen cells' colours as a ring. Reintegrate
// and Disintegrate turn the cells into dashes one at a time, in the random
// source's order, until all sixteen show a dash.

#include <algorithm>

#include "app/effect_table.h"
#include "app/user_action.h"
#include "effects/effect_frames.h"
#include "name/number_text.h"

namespace gly {
namespace {

const std::string kLeastFxValue = "3";

// A draw r names cell k - 1, k being the integer part of 16 * r + 1.
int cellOfDraw(double r) {
    return std::clamp(static_cast<int>(r * kCellCount), 0, kCellCount - 1);
}

}  // namespace

void MainWindow::fxvalue_LostFocus() {
    if (!fxvalue.empty() && leadingNumber(fxvalue) < kMinimumTime) {
        dialogs().message(kMinimumMessage);
        fxvalue = kLeastFxValue;
    }
}

void MainWindow::fxapply_Click() {
    if (!enabled("fxapply"))
        return;
    const bool known = effectIndex >= 0 && effectIndex < static_cast<int>(kEffects.size());
    const UserAction action(*this,
                            known ? "Apply " + std::string(kEffects[effectIndex].name) : "Apply");
    if (frames.selectedCount() >= 2) {
        dialogs().message("Only one frame can be animated at a time...", "Too many frames...");
        return;
    }
    if (frameCount() == 0) {
        dialogs().message("You must make at least one frame first");
        return;
    }
    if (frames.current() < 0) {
        dialogs().message("Choose the frame to start the effect from.");
        return;
    }
    if (effectIndex < 0 || effectIndex >= static_cast<int>(kEffects.size()))
        return;
    const Effect& effect = kEffects[effectIndex];
    const int needed = effect.oneFramePerCellLeft
                           ? kCellCount - dashCellsOfText(frames.name(frames.current()))
                           : kEffectFrames;
    const int room = kMaxFrames - frameCount();
    if (needed > room) {
        const int missing = needed - room;
        dialogs().message("The frame list is full: this effect needs " + std::to_string(missing) +
                          (missing == 1 ? " more frame." : " more frames."));
        return;
    }
    (this->*effect.generate)();
}

void MainWindow::frameStep() {
    frames.setTime(frames.current(), leadingNumber(fxvalue));
    cmdcopy_Click();
}

void MainWindow::RightScrollOn() {
    lstframes_Click();
    // Left at 1: showing each new text in the cells writes its cell form
    // back into the name field and the new frame's entry.
    editorFocused = 1;
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        txtNamestring.set(kDash + txtNamestring.get());
    }
}

void MainWindow::RightScrollOff() {
    lstframes_Click();
    editorFocused = 0;  // the texts stay whole: nothing is cut at sixteen cells
    const std::string name = txtNamestring.get();
    txtNamestring.set(std::string(kEffectFrames, '-') + name);  // rewrites the start frame
    for (int dashes = kEffectFrames - 1; dashes >= 1; --dashes) {
        frameStep();
        // Built up in the name field one piece at a time, each renaming the frame.
        txtNamestring.set("");
        for (int i = 0; i < dashes; ++i) txtNamestring.set(txtNamestring.get() + kDash);
        txtNamestring.set(txtNamestring.get() + name);
    }
    // The last frame carries the time of the one before it, without a frame step.
    cmdcopy_Click();
    txtNamestring.set(name);
}

void MainWindow::LeftScrollOn() {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        for (int c = 1; c < kCellCount; ++c) {
            cellColour[c - 1] = cellColour[c];
            setCellText(c - 1, cellText[c].get());
        }
        cellColour[kCellCount - 1] = kWhite;
        setCellText(kCellCount - 1, kDash);
        CellsToNameText();
    }
}

void MainWindow::LeftScrollOff() {
    const int start = frames.current();
    LeftScrollOn();
    // The block reads backwards; its times all hold the FX value and stay.
    // The editor keeps showing the last frame made.
    frames.reverse(start, frames.current());
    RenumberFrames();
}

void MainWindow::LeftColourLoop() {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        // Each cell takes its left neighbour's colour; cell 0 takes cell 15's.
        std::rotate(cellColour.rbegin(), cellColour.rbegin() + 1, cellColour.rend());
        CellsToNameText();
    }
}

void MainWindow::RightColourLoop() {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep();
        // Each cell takes its right neighbour's colour; cell 15 takes cell 0's.
        std::rotate(cellColour.begin(), cellColour.begin() + 1, cellColour.end());
        CellsToNameText();
    }
}

void MainWindow::Reintegrate() {
    // Cells that all show a dash leave nothing to draw: no frame is made.
    if (dashCellsOfText(frames.name(frames.current())) == kCellCount)
        return;
    int remaining = kCellCount;  // the cells are not counted before the first frame
    // A caret cell can swallow the dash after it as a colour code, so the run
    // may need more frames than Apply made room for: it stops at a full list.
    while (remaining > 0 && !frames.full()) {
        frameStep();
        // Safety stop: were the copy's cells all dashes (the editor's write-back
        // while editorFocused is 1 changes what a copy shows), no draw could succeed.
        if (dashCellCount(cells()) == kCellCount)
            return;
        int cell = cellOfDraw(random().next());
        while (cellText[cell].get() == kDash) cell = cellOfDraw(random().next());
        setCellText(cell, kDash);  // the cell keeps its colour
        CellsToNameText();
        remaining = kCellCount - dashCellCount(cells());
    }
}

void MainWindow::Disintegrate() {
    const int start = frames.current();
    Reintegrate();
    // The block reads backwards; the editor keeps showing the last frame made.
    frames.reverse(start, frames.current());
    RenumberFrames();
}

}  // namespace gly
