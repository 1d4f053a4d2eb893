// The eight effects' generators.
//
// The scrolls slide the name one cell per frame through a row of dashes: the
// right scrolls put dashes in front of the name text, the left scrolls shift
// the cells and feed a white dash in at the right end. The colour loops keep
// the characters and turn the sixteen cells' colours as a ring. Reintegrate
// and Disintegrate turn the cells into dashes one at a time, in the random
// source's order, until all sixteen show a dash.

#include "effects/effect_generators.h"

#include <algorithm>

#include "effects/effect_frames.h"

namespace gly {
namespace {

// A draw r names cell k - 1, k being the integer part of 16 * r + 1.
int cellOfDraw(double r) {
    return std::clamp(static_cast<int>(r * kCellCount), 0, kCellCount - 1);
}

// Every frame an effect makes: the current frame takes the FX value's time
// and is copied, and the copy becomes current.
void frameStep(EffectWindow& window, const EffectInputs& inputs) {
    window.setCurrentFrameTime(inputs.frameTime);
    window.copyCurrentFrame();
}

// Each cell takes the colour of the cell `from` places after it, round the
// ring of sixteen.
void turnColours(EffectWindow& window, int from) {
    const Cells cells = window.cells();
    for (int c = 0; c < kCellCount; ++c)
        window.setCellColour(c, cells[(c + from + kCellCount) % kCellCount].colour);
}

}  // namespace

void RightScrollOn(EffectWindow& window, const EffectInputs& inputs) {
    window.showCurrentFrame();
    // Left on: showing each new text in the cells writes its cell form back
    // into the name field and the new frame's entry.
    window.setCellsWriteBack(true);
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep(window, inputs);
        window.setNameField(kDash + window.nameField());
    }
}

void RightScrollOff(EffectWindow& window, const EffectInputs& inputs) {
    window.showCurrentFrame();
    window.setCellsWriteBack(false);  // the texts stay whole: nothing is cut at sixteen cells
    const std::string name = window.nameField();
    window.setNameField(std::string(kEffectFrames, '-') + name);  // rewrites the start frame
    for (int dashes = kEffectFrames - 1; dashes >= 1; --dashes) {
        frameStep(window, inputs);
        // Built up in the name field one piece at a time, each renaming the frame.
        window.setNameField("");
        for (int i = 0; i < dashes; ++i) window.setNameField(window.nameField() + kDash);
        window.setNameField(window.nameField() + name);
    }
    // The last frame carries the time of the one before it, without a frame step.
    window.copyCurrentFrame();
    window.setNameField(name);
}

void LeftScrollOn(EffectWindow& window, const EffectInputs& inputs) {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep(window, inputs);
        for (int c = 1; c < kCellCount; ++c) {
            const Cell next = window.cells()[c];
            window.setCellColour(c - 1, next.colour);
            window.setCellText(c - 1, next.text);
        }
        window.setCellColour(kCellCount - 1, kWhite);
        window.setCellText(kCellCount - 1, kDash);
        window.cellsToNameField();
    }
}

void LeftScrollOff(EffectWindow& window, const EffectInputs& inputs) {
    const int start = window.currentFrame();
    LeftScrollOn(window, inputs);
    // The block reads backwards; its times all hold the FX value and stay.
    // The editor keeps showing the last frame made.
    window.reverseFrames(start, window.currentFrame());
}

void LeftColourLoop(EffectWindow& window, const EffectInputs& inputs) {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep(window, inputs);
        // Each cell takes its left neighbour's colour; cell 0 takes cell 15's.
        turnColours(window, -1);
        window.cellsToNameField();
    }
}

void RightColourLoop(EffectWindow& window, const EffectInputs& inputs) {
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        frameStep(window, inputs);
        // Each cell takes its right neighbour's colour; cell 15 takes cell 0's.
        turnColours(window, 1);
        window.cellsToNameField();
    }
}

void Reintegrate(EffectWindow& window, const EffectInputs& inputs) {
    // Cells that all show a dash leave nothing to draw: no frame is made.
    if (dashCellsOfText(window.currentFrameName()) == kCellCount)
        return;
    int remaining = kCellCount;  // the cells are not counted before the first frame
    // A caret cell can swallow the dash after it as a colour code, so the run
    // may need more frames than Apply made room for: it stops at a full list.
    while (remaining > 0 && !window.listFull()) {
        frameStep(window, inputs);
        // Safety stop: were the copy's cells all dashes (the write-back of the
        // cells changes what a copy shows), no draw could succeed.
        if (dashCellCount(window.cells()) == kCellCount)
            return;
        int cell = cellOfDraw(inputs.random.next());
        while (window.cells()[cell].text == kDash) cell = cellOfDraw(inputs.random.next());
        window.setCellText(cell, kDash);  // the cell keeps its colour
        window.cellsToNameField();
        remaining = kCellCount - dashCellCount(window.cells());
    }
}

void Disintegrate(EffectWindow& window, const EffectInputs& inputs) {
    const int start = window.currentFrame();
    Reintegrate(window, inputs);
    // The block reads backwards; the editor keeps showing the last frame made.
    window.reverseFrames(start, window.currentFrame());
}

}  // namespace gly
