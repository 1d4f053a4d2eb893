#pragma once
// How the keyboard and a drag move through the frame list: the row each
// list key goes to, and the row under the pointer during a drag, which runs
// on past the list's edge so that the list scrolls. Both views ask here.

namespace gly {

enum class ListKey { Up, Down, PageUp, PageDown, Home, End };

// What the list shows: its rows, the first row in view, and the height of a
// row and of the view in the same unit (pixels).
struct ListViewport {
    int count;
    int top;
    int rowHeight;
    int height;
};

// The row the key makes current from `current` (-1 for none); -1 in an
// empty list. A page is one row fewer than the view holds whole.
int rowAfterListKey(ListKey key, int current, const ListViewport& view);

// The row a drag goes over with the pointer `y` below the view's top: the
// row under it (-1 below the last row), or above or below the view the row
// just beyond the ones in view (at most the last row); -1 in an empty list.
int rowDraggedOver(int y, const ListViewport& view);

}  // namespace gly
