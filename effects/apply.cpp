// Apply: the checks, the dispatch to the chosen generator, and the frame
// step every generator makes each of its frames with.

#include <array>

#include "app/main_window.h"
#include "name/number_text.h"

namespace gly {

void MainWindow::fxvalue_LostFocus() {
    if (!fxvalue.empty() && leadingNumber(fxvalue) < kMinimumTime) {
        dialogs().message(kMinimumMessage);
        fxvalue = "3";
    }
}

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
    constexpr int kBlockFrames = 16;
    const int room = kMaxFrames - frameCount();
    if (room < kBlockFrames) {
        dialogs().message("The frame list is full: this effect needs " +
                          std::to_string(kBlockFrames - room) + " more frames.");
        return;
    }
    using Generator = void (MainWindow::*)();
    static constexpr std::array<Generator, 8> kGenerators = {
        &MainWindow::RightScrollOn,  &MainWindow::RightScrollOff, &MainWindow::LeftScrollOn,
        &MainWindow::LeftScrollOff,  &MainWindow::LeftColourLoop, &MainWindow::RightColourLoop,
        &MainWindow::Reintegrate,    &MainWindow::Disintegrate};
    if (effectIndex >= 0 && effectIndex < static_cast<int>(kGenerators.size())) {
        (this->*kGenerators[effectIndex])();
    }
}

void MainWindow::frameStep() {
    frameTimes[listIndex] = leadingNumber(fxvalue);
    cmdcopy_Click();
}

}  // namespace gly
