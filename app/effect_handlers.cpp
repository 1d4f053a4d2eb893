// The effects' handlers: the FX value's check, and Apply with its checks,
// which runs the chosen effect's generator (effects/) on the window. The
// generator makes each frame through the window's own handlers, so the
// window's change handling shapes every frame as it shapes the user's edits.

#include "app/user_action.h"
#include "effects/effect_table.h"
#include "effects/effect_window.h"
#include "name/number_text.h"

namespace gly {
namespace {

const std::string kLeastFxValue = "3";

}  // namespace

// The window as an effect's generator makes its frames in it: each step is
// the window's own handler or change.
class MainWindow::WindowForEffects final : public EffectWindow {
  public:
    explicit WindowForEffects(MainWindow& window) : window_(window) {}

    int currentFrame() const override { return window_.frames.current(); }
    std::string currentFrameName() const override {
        return window_.frames.name(window_.frames.current());
    }
    bool listFull() const override { return window_.frames.full(); }
    void showCurrentFrame() override { window_.lstframes_Click(); }
    void setCurrentFrameTime(double time) override {
        window_.frames.setTime(window_.frames.current(), time);
    }
    void copyCurrentFrame() override { window_.cmdcopy_Click(); }
    void reverseFrames(int first, int last) override {
        window_.frames.reverse(first, last);
        window_.RenumberFrames();
    }

    void setCellsWriteBack(bool on) override { window_.editorFocused = on ? 1 : 0; }
    std::string nameField() const override { return window_.txtNamestring.get(); }
    void setNameField(const std::string& text) override { window_.txtNamestring.set(text); }
    Cells cells() const override { return window_.cells(); }
    void setCellText(int cell, const std::string& text) override {
        window_.setCellText(cell, text);
    }
    void setCellColour(int cell, int paletteIndex) override {
        window_.cellColour[cell] = paletteIndex;
    }
    void cellsToNameField() override { window_.CellsToNameText(); }

  private:
    MainWindow& window_;
};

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
    if (!known)
        return;
    const Effect& effect = kEffects[effectIndex];
    const int needed = framesNeeded(effect, frames.name(frames.current()));
    const int room = kMaxFrames - frameCount();
    if (needed > room) {
        const int missing = needed - room;
        dialogs().message("The frame list is full: this effect needs " + std::to_string(missing) +
                          (missing == 1 ? " more frame." : " more frames."));
        return;
    }
    WindowForEffects window(*this);
    effect.generate(window, {leadingNumber(fxvalue), random()});
}

}  // namespace gly
