#pragma once
// The undo history: what the user edits (the frames with their times, order,
// current frame and selection, the cells, the name and time fields and the
// preview colour, and the frameset's file where a step changed it) as a
// snapshot before each step, bounded to the last kMaxSteps steps.

#include <array>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frames/frame_list.h"
#include "name/coloured_name.h"

namespace gly {

// What was last saved to or loaded from the frameset's file: frames equal to
// these hold no unsaved changes.
struct SavedFrameset {
    std::filesystem::path file;
    std::vector<std::string> entries;
    std::vector<TimeSlot> times;  // slots 0 to N, as a save writes them
};

// The frameset's file as the caption names it. Shared, not copied, by the
// snapshots that hold it.
struct FramesetFile {
    std::shared_ptr<const SavedFrameset> saved;  // none while the frameset is untitled
    std::string caption;
    bool operator==(const FramesetFile&) const = default;
};

struct EditorSnapshot {
    FrameList::Copy frames;
    std::array<std::string, kCellCount> cellText;
    std::array<int, kCellCount> cellColour{};
    std::string name;  // txtNamestring
    std::string time;  // txttime
    int cursorCell = 0;
    int colpreview = 0;
    // Kept only by the steps that changed the file (a load, an import, a
    // clear): their undo and redo put it back with the frames.
    std::optional<FramesetFile> file;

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
    // The run the last step belongs to while it is open; empty for none.
    const std::string& openRun() const { return openRun_; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    const std::string& undoName() const { return undo_.back().name; }
    const std::string& redoName() const { return redo_.back().name; }
    // Takes the last step back: gives the state to restore and keeps
    // `present` for redo (with its file only when the step holds one).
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
