#pragma once
// The undo history: what the user edits (the frames with their times, order,
// current frame and selection, the cells, the name and time fields and the
// preview colour) as a snapshot before each step, bounded to the last
// kMaxSteps steps.

#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "frames/frame_list.h"
#include "name/coloured_name.h"

namespace gly {

struct EditorSnapshot {
    FrameList::Copy frames;
    std::array<std::string, kCellCount> cellText;
    std::array<int, kCellCount> cellColour{};
    std::string name;  // txtNamestring
    std::string time;  // txttime
    int cursorCell = 0;
    int colpreview = 0;

    bool operator==(const EditorSnapshot&) const = default;
    // Bytes held, for the report of the history's memory.
    size_t bytes() const;
};

class EditHistory {
  public:
    static constexpr size_t kMaxSteps = 500;

    // Records a step named `name` that started from `before`; the redo list
    // is dropped. A step with the same non-empty `run` as the step before it,
    // while that run is open, joins it: typing into one field is one step.
    void record(const std::string& name, EditorSnapshot before, const std::string& run = {});
    // Ends the open run, so that the next step stands alone.
    void closeRun() { openRun_.clear(); }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    const std::string& undoName() const { return undo_.back().name; }
    const std::string& redoName() const { return redo_.back().name; }
    // Takes the last step back: gives the state to restore and keeps
    // `present` for redo.
    EditorSnapshot undo(EditorSnapshot present);
    // Does the last undone step again: gives the state to restore and keeps
    // `present` for undo.
    EditorSnapshot redo(EditorSnapshot present);

    size_t undoSteps() const { return undo_.size(); }
    size_t redoSteps() const { return redo_.size(); }
    size_t bytes() const;

  private:
    struct Step {
        std::string name;
        EditorSnapshot state;  // before the step (undo list) or after it (redo list)
    };

    EditorSnapshot stepAcross(std::deque<Step>& from, std::deque<Step>& to, EditorSnapshot present);
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::string openRun_;
};

}  // namespace gly
