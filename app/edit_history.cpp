/*
 * Keeps undo and redo as two stacks of whole editor states. Recording a step pushes the state
 * before it and empties redo. Undo and redo each pop the state to give back and push the caller's
 * present state on the other stack, so the caller must restore what it gets for the two to stay in
 * step.
 */
#include "app/edit_history.h"

#include <utility>

namespace gly {

// An estimate: the selection counts one bit for each frame, and the shared SavedFrameset is left
// out because several snapshots may hold the same one.
size_t EditorSnapshot::bytes() const {
    size_t total = sizeof(*this) + name.capacity() + time.capacity() +
                   (file ? file->caption.capacity() : 0) +
                   frames.entries.capacity() * sizeof(std::string) +
                   frames.selected.capacity() / 8 + frames.times.capacity() * sizeof(TimeSlot);
    for (const std::string& entry : frames.entries) total += entry.capacity();
    return total;
}

void EditHistory::record(const std::string& name, EditorSnapshot before, const std::string& run) {
    redo_.clear();
    // A joined step drops its own `before`: the one kept from the run's first step lets a single
    // undo take back the whole run.
    if (!run.empty() && run == openRun_ && !undo_.empty())
        return;
    openRun_ = run;
    undo_.push_back({name, std::move(before)});
    if (undo_.size() > kMaxSteps)
        undo_.pop_front();
}

// Takes the last step of `from`, leaves `present` under its name on `to`,
// and gives the state the step holds: undo and redo mirror each other.
EditorSnapshot EditHistory::stepAcross(std::deque<Step>& from, std::deque<Step>& to,
                                       EditorSnapshot present) {
    closeRun();
    // back() needs a step in the list, so callers ask canUndo or canRedo first.
    Step step = std::move(from.back());
    from.pop_back();
    // With the file kept, crossing a plain edit would also put back the caption and the saved
    // state.
    if (!step.state.file)
        present.file.reset();
    to.push_back({step.name, std::move(present)});
    return std::move(step.state);
}

EditorSnapshot EditHistory::undo(EditorSnapshot present) {
    return stepAcross(undo_, redo_, std::move(present));
}

EditorSnapshot EditHistory::redo(EditorSnapshot present) {
    return stepAcross(redo_, undo_, std::move(present));
}

size_t EditHistory::bytes() const {
    size_t total = sizeof(*this);
    for (const auto* steps : {&undo_, &redo_}) {
        for (const Step& step : *steps) total += step.name.capacity() + step.state.bytes();
    }
    return total;
}

}  // namespace gly
