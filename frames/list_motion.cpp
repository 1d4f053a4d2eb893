/*
 * Works out target rows by arithmetic on the viewport alone, with no window or widget involved.
 */
#include "frames/list_motion.h"

#include <algorithm>

namespace gly {

int rowAfterListKey(ListKey key, int current, const ListViewport& view) {
    const int last = view.count - 1;
    if (last < 0)
        return -1;
    // A view 100 high with rows of 16 holds 6 whole rows, so a page is 5. The inner max avoids a
    // division by zero, the outer one keeps the page at 1 or more.
    const int page = std::max(1, view.height / std::max(1, view.rowHeight) - 1);
    switch (key) {
        case ListKey::Up:
            return std::max(0, current - 1);
        case ListKey::Down:
            return std::min(last, current + 1);
        case ListKey::PageUp:
            return std::max(0, current - page);
        case ListKey::PageDown:
            return std::min(last, std::max(0, current) + page);
        case ListKey::Home:
            return 0;
        case ListKey::End:
            return last;
    }
    return -1;
}

int rowDraggedOver(int y, const ListViewport& view) {
    if (view.count <= 0)
        return -1;
    const int rowHeight = std::max(1, view.rowHeight);
    if (y < 0)
        return std::max(0, view.top - 1);
    if (y >= view.height) {
        // The row after the one at the view's last pixel, or the last row.
        const int lastInView = view.top + (view.height - 1) / rowHeight;
        // With top 10, height 100 and rows of 16, the last pixel lies in row 16 and the drag goes
        // to 17.
        return std::min(view.count - 1, lastInView + 1);
    }
    const int row = view.top + y / rowHeight;
    return row < view.count ? row : -1;
}

}  // namespace gly
