// The Edit menu: the undo history of the user's actions, undo and redo, and
// removing every selected frame.

#include <algorithm>

#include "app/main_window.h"
#include "app/user_action.h"

namespace gly {

MainWindow::UserAction::UserAction(MainWindow& window, std::string name, StepKind kind,
                                   std::string run)
    : window_(window), name_(std::move(name)), kind_(kind), run_(std::move(run)) {
    if (window_.actionDepth_++ == 0)
        before_ = window_.snapshot();
}

MainWindow::UserAction::~UserAction() {
    if (--window_.actionDepth_ == 0)
        window_.recordStep(name_, *before_, kind_, run_);
}

EditorSnapshot MainWindow::snapshot() const {
    EditorSnapshot state{frames.copy(), {},         cellColour, txtNamestring.get(),
                         txttime.get(), cursorCell, colpreview};
    for (int i = 0; i < kCellCount; ++i) state.cellText[i] = cellText[i].get();
    return state;
}

// Puts the state back as it was, without running a change handler.
void MainWindow::restore(const EditorSnapshot& state) {
    frames.restore(state.frames);
    for (int i = 0; i < kCellCount; ++i) cellText[i].setQuietly(state.cellText[i]);
    cellColour = state.cellColour;
    txtNamestring.setQuietly(state.name);
    txttime.setQuietly(state.time);
    cursorCell = state.cursorCell;
    colpreview = state.colpreview;
    dragFrom = -1;
    dragStart_.reset();
}

void MainWindow::recordStep(const std::string& name, const EditorSnapshot& before, StepKind kind,
                            const std::string& run) {
    bool changed = !frames.sameContents(before.frames);
    if (kind == StepKind::Edit) {
        bool cellsDiffer = false;
        for (int i = 0; i < kCellCount; ++i)
            cellsDiffer = cellsDiffer || before.cellText[i] != cellText[i].get();
        changed = changed || cellsDiffer || before.cellColour != cellColour ||
                  before.name != txtNamestring.get() || before.time != txttime.get() ||
                  before.colpreview != colpreview;
    }
    if (!changed)
        return;
    history_.record(name, before, run);
    dragStart_.reset();
}

std::string MainWindow::stepName(const std::string& action, int frame) {
    return action + " frame " + std::to_string(frame + 1);
}

void MainWindow::mnuundo_Click() {
    if (history_.canUndo())
        restore(history_.undo(snapshot()));
}

void MainWindow::mnuredo_Click() {
    if (history_.canRedo())
        restore(history_.redo(snapshot()));
}

std::string MainWindow::undoMenuText() const {
    return history_.canUndo() ? "Undo " + history_.undoName() : "Undo";
}

std::string MainWindow::redoMenuText() const {
    return history_.canRedo() ? "Redo " + history_.redoName() : "Redo";
}

void MainWindow::mnudeleteselected_Click() {
    const UserAction action(*this, "Delete Selected Frames");
    const auto& selected = frames.selection();
    const auto first = std::find(selected.begin(), selected.end(), true);
    if (first == selected.end())
        return;
    const int target = static_cast<int>(first - selected.begin());
    frames.removeSelected();
    RenumberFrames();
    // As Del does: the focus moves while no frame is current.
    setFocus(Control::lstframes);
    if (frameCount() > 0)
        makeFrameCurrent(std::min(target, frameCount() - 1));
}

}  // namespace gly
