// The Edit menu: the undo history of the user's actions, undo and redo, and
// removing every selected frame.

#include <algorithm>

#include "app/main_window.h"
#include "app/user_action.h"

namespace gly {

// Actions nest when one handler calls another. Only the one that finds the depth at 0 takes the
// snapshot, so a handler run inside another adds no step of its own.
MainWindow::UserAction::UserAction(MainWindow& window, std::string name, StepKind kind,
                                   std::string run)
    : window_(window), name_(std::move(name)), kind_(kind), run_(std::move(run)) {
    if (window_.actionDepth_++ == 0) {
        before_ = window_.snapshot();
        window_.outermostAction_ = this;
    }
}

// Runs on every way out of a handler, early returns included; recordStep then decides whether
// anything changed. The snapshot is there to move because the action that brings the depth back to
// 0 is the one that raised it from 0.
MainWindow::UserAction::~UserAction() {
    if (--window_.actionDepth_ == 0) {
        window_.outermostAction_ = nullptr;
        window_.recordStep(name_, *std::move(before_), kind_, run_);
    }
}

EditorSnapshot MainWindow::snapshot() const {
    // The file is always filled in here; recordStep takes it out again when the step left it
    // alone.
    EditorSnapshot state{frames.copy(), {},         cellColour, txtNamestring.get(),
                         txttime.get(), cursorCell, colpreview, framesetFileNow()};
    for (int i = 0; i < kCellCount; ++i) state.cellText[i] = cellText[i].get();
    return state;
}

// Makes the present state the start of the running outermost action, so what changed before this
// call is not part of its step. Without a running action it does nothing.
void MainWindow::restartStep() {
    if (outermostAction_)
        outermostAction_->startFrom(snapshot());
}

// Puts the state back as it was, without running a change handler.
void MainWindow::restore(const EditorSnapshot& state) {
    frames.restore(state.frames);
    // A change handler run here would act on a half-restored state: txtNamestring_Change, for one,
    // renames the current frame.
    for (int i = 0; i < kCellCount; ++i) cellText[i].setQuietly(state.cellText[i]);
    cellColour = state.cellColour;
    txtNamestring.setQuietly(state.name);
    txttime.setQuietly(state.time);
    cursorCell = state.cursorCell;
    colpreview = state.colpreview;
    // A snapshot without a file comes from a step that did not change it, so the caption and the
    // saved state stay.
    if (state.file) {
        saved_ = state.file->saved;
        caption = state.file->caption;
    }
    dragFrom = -1;
    dragStart_.reset();
}

// An Edit step counts changes in the frames, cells, colours, fields and preview colour; any other
// kind counts the frames alone. A move of the cursor cell by itself is never a step.
void MainWindow::recordStep(const std::string& name, EditorSnapshot before, StepKind kind,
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
    // Any other action ends a run of typing, as in a text editor.
    if (!changed) {
        if (run != history_.openRun())
            history_.closeRun();
        return;
    }
    // The saved part is compared as a shared pointer, so a new SavedFrameset counts as a change
    // even when its contents are equal.
    if (before.file == framesetFileNow())
        before.file.reset();
    history_.record(name, std::move(before), run);
    dragStart_.reset();
}

// Frames count from 0 in the list and from 1 in the text: "Copy" with frame 0 gives "Copy frame
// 1".
std::string MainWindow::stepName(const std::string& action, int frame) {
    return action + " frame " + std::to_string(frame + 1);
}

void MainWindow::mnuundo_Click() {
    // The snapshot is taken before restore runs, so redo gets the state that undo is about to
    // replace.
    if (enabled("mnuundo"))
        restore(history_.undo(snapshot()));
}

void MainWindow::mnuredo_Click() {
    if (enabled("mnuredo"))
        restore(history_.redo(snapshot()));
}

std::string MainWindow::undoMenuText() const {
    return history_.canUndo() ? "Undo " + history_.undoName() : "Undo";
}

std::string MainWindow::redoMenuText() const {
    return history_.canRedo() ? "Redo " + history_.redoName() : "Redo";
}

void MainWindow::mnudeleteselected_Click() {
    if (!enabled("mnudeleteselected"))
        return;
    const UserAction action(*this, "Delete Selected Frames");
    const auto& selected = frames.selection();
    const auto first = std::find(selected.begin(), selected.end(), true);
    if (first == selected.end())
        return;
    // After the removal this index holds the first unselected frame that followed. Of five frames
    // with 1 and 3 selected, the old frame 2 becomes current at 1; with 3 and 4 selected, three
    // remain and min(3, 2) makes the last one current.
    const int target = static_cast<int>(first - selected.begin());
    frames.removeSelected();
    RenumberFrames();
    // As Del does: the focus moves while no frame is current.
    setFocus(Control::lstframes);
    if (frameCount() > 0)
        makeFrameCurrent(std::min(target, frameCount() - 1));
}

}  // namespace gly
