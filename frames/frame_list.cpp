/*
 * Keeps entries, selection flags and time slots in step by position. Entries and flags are vectors
 * that grow and shrink together, while the times sit in a fixed array whose slots are shifted by
 * hand. count() comes from the entries, so the order of steps inside insert() and remove()
 * matters. Positions are used unchecked and must lie in the list.
 */
#include "frames/frame_list.h"

#include <algorithm>
#include <utility>

#include "frames/frame_entry.h"

namespace gly {

// Shift wins over Ctrl, so both together give a range; Ctrl with a key gives Plain.
ClickKind clickKindFor(FramePointer pointer, bool shift, bool ctrl) {
    if (shift)
        return ClickKind::Range;
    if (ctrl && pointer == FramePointer::Mouse)
        return ClickKind::Toggle;
    return ClickKind::Plain;
}

std::string FrameList::name(int position) const {
    return FrameEntryToName(entries_[position]);
}

int FrameList::selectedCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void FrameList::rename(int position, const std::string& name) {
    entries_[position] = MakeFrameEntry(position + 1, name);
}

void FrameList::renumber() {
    for (int i = 0; i < count(); ++i) rename(i, name(i));
}

void FrameList::setTime(int slot, TimeSlot time) {
    times_[slot] = time;
}

void FrameList::setSelectedTimes(TimeSlot time) {
    for (int i = 0; i < count(); ++i) {
        if (selected_[i])
            times_[i] = time;
    }
}

void FrameList::insert(int position, std::string entry, TimeSlot time) {
    entries_.insert(entries_.begin() + position, std::move(entry));
    selected_.insert(selected_.begin() + position, false);
    // count() already includes the new entry. Inserting at 1 in a list of 3 moves slots 1 and 2 to
    // 2 and 3; in a full list this would write past the array.
    std::move_backward(times_.begin() + position, times_.begin() + count() - 1,
                       times_.begin() + count());
    times_[position] = time;
}

void FrameList::remove(int position) {
    // Runs before the erase, while count() still includes the removed frame: removing 1 of 4 moves
    // slots 2 and 3 to 1 and 2.
    std::move(times_.begin() + position + 1, times_.begin() + count(), times_.begin() + position);
    entries_.erase(entries_.begin() + position);
    selected_.erase(selected_.begin() + position);
    current_ = -1;
}

void FrameList::removeSelected() {
    // Goes from the end, so that a removal shifts only rows already looked at.
    for (int i = count() - 1; i >= 0; --i) {
        if (selected_[i])
            remove(i);
    }
    anchor_ = -1;
}

void FrameList::move(int from, int to) {
    // At most one of the two loops runs. Moving 1 to 3 turns a b c d into a c d b.
    for (int i = from; i < to; ++i) {
        std::swap(entries_[i], entries_[i + 1]);
        std::swap(times_[i], times_[i + 1]);
    }
    for (int i = from; i > to; --i) {
        std::swap(entries_[i], entries_[i - 1]);
        std::swap(times_[i], times_[i - 1]);
    }
}

void FrameList::reverse(int first, int last) {
    std::reverse(entries_.begin() + first, entries_.begin() + last + 1);
}

void FrameList::clear() {
    entries_.clear();
    selected_.clear();
    current_ = -1;
    anchor_ = -1;
}

void FrameList::replace(std::vector<std::string> entries, std::span<const TimeSlot> times) {
    clear();
    entries_ = std::move(entries);
    selected_.assign(entries_.size(), false);
    std::copy(times.begin(), times.end(), times_.begin());
}

namespace {

// The slots up to the last one that holds a time.
std::span<const TimeSlot> usedSlots(const FrameTimes& times) {
    // With slot 4 the last to hold a time, the span has 5 slots; with no time at all it is empty.
    const auto last = std::find_if(times.rbegin(), times.rend(),
                                   [](const TimeSlot& slot) { return slot.has_value(); });
    return std::span(times).first(static_cast<size_t>(times.rend() - last));
}

}  // namespace

FrameList::Copy FrameList::copy() const {
    const auto used = usedSlots(times_);
    return {entries_, selected_, {used.begin(), used.end()}, current_, anchor_};
}

void FrameList::restore(const Copy& copy) {
    entries_ = copy.entries;
    selected_ = copy.selected;
    // A copy leaves out the empty tail, so the slots past it are emptied here; otherwise newer
    // times would survive the restore.
    std::fill(std::copy(copy.times.begin(), copy.times.end(), times_.begin()), times_.end(),
              TimeSlot{});
    current_ = copy.current;
    anchor_ = copy.anchor;
}

bool FrameList::sameContents(const Copy& copy) const {
    return entries_ == copy.entries && std::ranges::equal(usedSlots(times_), copy.times);
}

void FrameList::makeCurrent(int position) {
    std::fill(selected_.begin(), selected_.end(), false);
    current_ = position;
    // For -1 the anchor stays where it was.
    if (position >= 0) {
        selected_[position] = true;
        anchor_ = position;
    }
}

void FrameList::click(int position, ClickKind kind) {
    switch (kind) {
        case ClickKind::Plain:
            std::fill(selected_.begin(), selected_.end(), false);
            selected_[position] = true;
            anchor_ = position;
            break;
        case ClickKind::Toggle:
            selected_[position] = !selected_[position];
            anchor_ = position;
            break;
        case ClickKind::Range: {
            // An anchor that is unset or past the end gives way to the clicked row. A range leaves
            // the anchor alone: from anchor 2, Shift clicks on 5 and then 0 select 2 to 5, then 0
            // to 2.
            const int anchor = anchor_ >= 0 && anchor_ < count() ? anchor_ : position;
            std::fill(selected_.begin(), selected_.end(), false);
            for (int i = std::min(anchor, position); i <= std::max(anchor, position); ++i)
                selected_[i] = true;
            break;
        }
    }
    current_ = position;
}

}  // namespace gly
