#pragma once
// The frame list: each frame's entry text and time slot, the current frame
// and the extended selection, kept in step.
//
// Invariants: there are at most kMaxFrames frames; the selection has one
// flag per frame; the current frame is a position of the list or -1 (none);
// slot i holds the time of the frame at position i. The slots past the last
// frame keep what they held: a frameset file stores the one after it.

#include <span>
#include <string>
#include <vector>

#include "frames/frame_times.h"

namespace gly {

// How a user's click or arrow key on a frame changes the selection.
enum class ClickKind { Plain, Toggle /* Ctrl+click */, Range /* Shift */ };

// What moved the pointer to a frame: the mouse, or an arrow key (where Ctrl
// moves without toggling).
enum class FramePointer { Mouse, Key };

// The click kind the list's extended selection gives the modifier keys held.
ClickKind clickKindFor(FramePointer pointer, bool shift, bool ctrl);

class FrameList {
  public:
    // ---- Reading -----------------------------------------------------------
    int count() const { return static_cast<int>(entries_.size()); }
    bool full() const { return count() >= kMaxFrames; }
    const std::vector<std::string>& entries() const { return entries_; }
    const std::string& entry(int position) const { return entries_[position]; }
    // The name part of the entry at `position`.
    std::string name(int position) const;
    const FrameTimes& times() const { return times_; }
    const TimeSlot& time(int slot) const { return times_[slot]; }
    int current() const { return current_; }
    const std::vector<bool>& selection() const { return selected_; }
    int selectedCount() const;

    // Everything the list holds, with the time slots up to the last one that
    // holds a time, for keeping many copies small.
    struct Copy {
        std::vector<std::string> entries;
        std::vector<bool> selected;
        std::vector<TimeSlot> times;
        int current = -1;
        int anchor = -1;
        bool operator==(const Copy&) const = default;
    };
    Copy copy() const;
    // Puts back everything a copy holds.
    void restore(const Copy& copy);
    // Whether the entries and times are those of the copy: what a selection
    // alone never changes.
    bool sameContents(const Copy& copy) const;

    // ---- Entries and times ---------------------------------------------------
    // Writes `name` into the entry at `position`, numbered for that position.
    void rename(int position, const std::string& name);
    // Rewrites every entry with its position's number.
    void renumber();
    void setTime(int slot, TimeSlot time);
    // Stores the time in every selected frame.
    void setSelectedTimes(TimeSlot time);

    // ---- Changing the list ---------------------------------------------------
    // Inserts an unselected frame at `position`; the frames from there on
    // move one place down with their times. The list must not be full.
    void insert(int position, std::string entry, TimeSlot time);
    // Removes the frame at `position`; the times after it move up one slot,
    // and the last slot keeps its time. Leaves no current frame.
    void remove(int position);
    // Removes every selected frame, the times after each moving up as
    // remove() moves them. Leaves no current frame.
    void removeSelected();
    // Moves the frame at `from` to `to` with its time, the frames between
    // moving one place towards `from`. The selection stays by position.
    void move(int from, int to);
    // Reverses the order of the entries from `first` to `last`; the times
    // stay in their slots.
    void reverse(int first, int last);
    // Empties the list; the time slots keep their times.
    void clear();
    // Replaces the list by these unselected frames, with slots 0 onwards
    // taking `times` (the slots past them keep theirs). No current frame.
    void replace(std::vector<std::string> entries, std::span<const TimeSlot> times);

    // ---- Current frame and selection -----------------------------------------
    // The program makes `position` current: it becomes the only selected
    // frame (nothing is selected for -1).
    void makeCurrent(int position);
    // A user's click on `position`, as the extended selection takes it; the
    // clicked frame becomes current.
    void click(int position, ClickKind kind);
    // The current frame moves without a change of the selection.
    void setCurrent(int position) { current_ = position; }

  private:
    std::vector<std::string> entries_;
    std::vector<bool> selected_;
    FrameTimes times_;
    int current_ = -1;
    int anchor_ = -1;  // where a Shift range starts
};

}  // namespace gly
