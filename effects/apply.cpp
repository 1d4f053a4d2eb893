// Apply: the checks, the dispatch to the chosen generator, and the frame
// step every generator makes each of its frames with.

#include <array>

#include "app/main_window.h"
#include "effects/effect_frames.h"
#include "frames/frame_entry.h"
#include "name/number_text.h"

namespace gly {
namespace {

const std::string kLeastFxValue = "3";

struct Effect {
    void (MainWindow::*generate)();
    bool oneFramePerCellLeft;  // one frame for every cell that is not yet a dash
};

// In the effect selector's order.
constexpr std::array<Effect, 8> kEffects = {{
    {&MainWindow::RightScrollOn, false},
    {&MainWindow::RightScrollOff, false},
    {&MainWindow::LeftScrollOn, false},
    {&MainWindow::LeftScrollOff, false},
    {&MainWindow::LeftColourLoop, false},
    {&MainWindow::RightColourLoop, false},
    {&MainWindow::Reintegrate, true},
    {&MainWindow::Disintegrate, true},
}};

}  // namespace

void MainWindow::fxvalue_LostFocus() {
    // An empty field passes without a message; other text is replaced when its leading number is
    // below kMinimumTime.
    if (!fxvalue.empty() && leadingNumber(fxvalue) < kMinimumTime) {
        dialogs().message(kMinimumMessage);
        fxvalue = kLeastFxValue;
    }
}

// Each check returns before the frame list is touched, so a generator starts only from one chosen
// frame, with an effect from the table and room for the frames counted here. An effectIndex
// outside the table ends without a message.
void MainWindow::fxapply_Click() {
    if (selectedCount() >= 2) {
        dialogs().message("Only one frame can be animated at a time...", "Too many frames...");
        return;
    }
    if (frameCount() == 0) {
        dialogs().message("You must make at least one frame first");
        return;
    }
    if (listIndex < 0) {
        dialogs().message("Choose the frame to start the effect from.");
        return;
    }
    if (effectIndex < 0 || effectIndex >= static_cast<int>(kEffects.size()))
        return;
    const Effect& effect = kEffects[effectIndex];
    // A start name that shows 4 dashes in its cells needs 16 - 4 = 12 frames when each frame turns
    // one more cell into a dash.
    const int needed = effect.oneFramePerCellLeft
                           ? kCellCount - dashCellsOfText(FrameEntryToName(entries[listIndex]))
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
    // The time is written before the copy, because copying moves listIndex on to the new frame;
    // LeftScrollOff counts the frames made by that move.
    frameTimes[listIndex] = leadingNumber(fxvalue);
    cmdcopy_Click();
}

}  // namespace gly
