// The frame list's invariants through each change of the list: the entries
// and time slots kept in step, one selection flag per frame, and where the
// current frame and the anchor of a Shift range are left.

#include "frames/frame_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace gly {

void PrintTo(const FrameList::Copy& list, std::ostream* os) {
    *os << "{entries";
    for (const std::string& entry : list.entries) *os << " " << entry;
    *os << ", selected";
    for (bool selected : list.selected) *os << " " << selected;
    *os << ", times";
    for (const TimeSlot& time : list.times) {
        *os << " ";
        time ? *os << *time : *os << "none";
    }
    *os << ", current " << list.current << ", anchor " << list.anchor << "}";
}

namespace testing {
namespace {

// Frames a to d with the times 10 to 40 and a time in the slot after the
// last frame; b to d selected by a click on b and a Shift click on d, so
// that d is current and b is the anchor.
FrameList startList() {
    FrameList list;
    list.replace({"a", "b", "c", "d"}, std::vector<TimeSlot>{10, 20, 30, 40, 99});
    list.click(1, ClickKind::Plain);
    list.click(3, ClickKind::Range);
    return list;
}

TEST(FrameList, EveryChangeKeepsTheEntriesTimesAndSelectionInStep) {
    struct Case {
        std::string what;
        std::function<void(FrameList&)> change;
        FrameList::Copy after;
    };
    const std::vector<Case> cases = {
        {"nothing changed",
         [](FrameList&) {},
         {{"a", "b", "c", "d"}, {false, true, true, true}, {10, 20, 30, 40, 99}, 3, 1}},
        // The selection moves with its frames; the current frame and the
        // anchor stay at their positions, for the caller to make a frame
        // current.
        {"insert at the start",
         [](FrameList& list) { list.insert(0, "n", 5); },
         {{"n", "a", "b", "c", "d"}, {false, false, true, true, true}, {5, 10, 20, 30, 40}, 3, 1}},
        {"insert after the last frame, over the slot past it",
         [](FrameList& list) { list.insert(4, "n", 5); },
         {{"a", "b", "c", "d", "n"}, {false, true, true, true, false}, {10, 20, 30, 40, 5}, 3, 1}},
        // No frame is current after a removal; the slot that falls past the
        // last frame keeps its time.
        {"remove the current frame",
         [](FrameList& list) { list.remove(3); },
         {{"a", "b", "c"}, {false, true, true}, {10, 20, 30, 40, 99}, -1, 1}},
        {"remove the first frame",
         [](FrameList& list) { list.remove(0); },
         {{"b", "c", "d"}, {true, true, true}, {20, 30, 40, 40, 99}, -1, 1}},
        {"remove every selected frame",
         [](FrameList& list) { list.removeSelected(); },
         {{"a"}, {false}, {10, 20, 30, 40, 99}, -1, -1}},
        // A frame moves with its time; the selection, the current frame and
        // the anchor stay at their positions.
        {"move a frame down",
         [](FrameList& list) { list.move(0, 2); },
         {{"b", "c", "a", "d"}, {false, true, true, true}, {20, 30, 10, 40, 99}, 3, 1}},
        {"move a frame up",
         [](FrameList& list) { list.move(3, 1); },
         {{"a", "d", "b", "c"}, {false, true, true, true}, {10, 40, 20, 30, 99}, 3, 1}},
        {"move a frame onto itself",
         [](FrameList& list) { list.move(2, 2); },
         {{"a", "b", "c", "d"}, {false, true, true, true}, {10, 20, 30, 40, 99}, 3, 1}},
        // Only the entries read backwards: the times stay in their slots.
        {"reverse a block",
         [](FrameList& list) { list.reverse(1, 3); },
         {{"a", "d", "c", "b"}, {false, true, true, true}, {10, 20, 30, 40, 99}, 3, 1}},
        {"reverse one frame",
         [](FrameList& list) { list.reverse(2, 2); },
         {{"a", "b", "c", "d"}, {false, true, true, true}, {10, 20, 30, 40, 99}, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameList list = startList();
        c.change(list);
        EXPECT_EQ(list.copy(), c.after);
        EXPECT_EQ(list.selection().size(), list.entries().size());
        EXPECT_TRUE(list.current() >= -1 && list.current() < list.count());
        EXPECT_EQ(list.selectedCount(),
                  std::count(c.after.selected.begin(), c.after.selected.end(), true));
    }
}

// After a change that leaves no frame current, a Shift click still ranges
// from the anchor while the anchor is a frame of the list, and from the
// clicked frame once it is not.
TEST(FrameList, AShiftClickAfterAChangeRangesFromTheAnchorWhileItIsAFrame) {
    struct Case {
        std::string what;
        std::function<void(FrameList&)> change;
        int clicked;
        std::vector<bool> selected;
    };
    const std::vector<Case> cases = {
        {"after a removal", [](FrameList& list) { list.remove(3); }, 2, {false, true, true}},
        {"after removing the anchor's frame and those after it",
         [](FrameList& list) {
             list.remove(3);
             list.remove(2);
             list.remove(1);
         },
         0,
         {true}},
        {"after a move", [](FrameList& list) { list.move(0, 3); }, 3, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameList list = startList();
        c.change(list);
        list.click(c.clicked, ClickKind::Range);
        EXPECT_EQ(list.selection(), c.selected);
        EXPECT_EQ(list.current(), c.clicked);
    }
}

}  // namespace
}  // namespace testing
}  // namespace gly
