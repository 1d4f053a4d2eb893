// The rows the list keys and a drag past the list's edge go to, which both
// views take from the core.

#include <gtest/gtest.h>

#include "frames/list_motion.h"

namespace gly {
namespace {

// Ten rows of 10 pixels in a view 45 pixels high (four whole rows, a page
// of three), scrolled to show rows 2 to 6.
constexpr ListViewport kTenRows{10, 2, 10, 45};

TEST(ListMotion, EachKeyGoesToItsRowAndStopsAtTheEnds) {
    struct Case {
        ListKey key;
        int current;
        int row;
    };
    const Case cases[] = {
        {ListKey::Up, 4, 3},       {ListKey::Up, 0, 0},       {ListKey::Down, 4, 5},
        {ListKey::Down, 9, 9},     {ListKey::PageUp, 4, 1},   {ListKey::PageUp, 2, 0},
        {ListKey::PageDown, 4, 7}, {ListKey::PageDown, 8, 9}, {ListKey::Home, 4, 0},
        {ListKey::End, 4, 9},      {ListKey::Down, -1, 0},    {ListKey::PageDown, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "key " << static_cast<int>(c.key) << " from " << c.current);
        EXPECT_EQ(rowAfterListKey(c.key, c.current, kTenRows), c.row);
    }
    EXPECT_EQ(rowAfterListKey(ListKey::Down, -1, {0, 0, 10, 45}), -1) << "an empty list";
    EXPECT_EQ(rowAfterListKey(ListKey::PageDown, 0, {10, 0, 10, 15}), 1)
        << "a page is one row at least";
}

TEST(ListMotion, ADragGoesOverTheRowUnderThePointerAndOnPastTheEdges) {
    struct Case {
        ListViewport view;
        int y;
        int row;
    };
    const Case cases[] =
        {
            {kTenRows, 0, 2},         {kTenRows, 19, 3}, {kTenRows, 44, 6},
            {kTenRows, -5, 1},        {kTenRows, 45, 7}, {kTenRows, 500, 7},
            {{10, 0, 10, 45}, -1, 0},  // already at the top
            {{10, 6, 10, 45}, 60, 9},  // the last row in view already
            {{3, 0, 10, 45}, 35, -1},  // below the last row, inside the view
            {{3, 0, 10, 45}, 50, 2},   // below a view the rows do not fill
            {{0, 0, 10, 45}, 5, -1},   // an empty list
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.view.count << " rows from " << c.view.top << ", y " << c.y);
        EXPECT_EQ(rowDraggedOver(c.y, c.view), c.row);
    }
}

}  // namespace
}  // namespace gly
