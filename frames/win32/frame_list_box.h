#pragma once
// The frame list (lstframes) as a Windows list box with extended selection.
// It forwards the mouse and the moving keys to the core, which alone decides
// the selection and the current frame; a drag never extends the selection
// here, since the list box's own mouse handling never runs. Each row shows
// its number and separator, then the name in the game's colours on a dark
// ground (or the raw entry while colour codes are shown); a row whose name
// the game would change shows a warning mark.

#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/view_context.h"
#include "frames/frame_row.h"
#include "frames/list_motion.h"

namespace gly::win32 {

class FrameListBox {
  public:
    // Made where the description of the frame list (lstframes) places it.
    FrameListBox(ViewContext context, const ControlDescription& control);
    ~FrameListBox();
    FrameListBox(const FrameListBox&) = delete;
    FrameListBox& operator=(const FrameListBox&) = delete;

    void refresh();
    void measure(MEASUREITEMSTRUCT& item) const;
    void draw(const DRAWITEMSTRUCT& item) const;
    HWND handle() const { return list_; }
    // The brush of the list's ground below its rows.
    HBRUSH ground() const;

  private:
    static LRESULT CALLBACK procedure(HWND list, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                      DWORD_PTR data);
    bool press(int button, WPARAM keys, LPARAM point);
    void release(int button);
    void dragTo(LPARAM point);
    bool moveByKey(WPARAM key);
    int rowAt(LPARAM point) const;
    ListViewport rowsInView() const;

    ViewContext context_;
    HWND list_;
    FontRole font_;
    void showRows();
    void drawRuns(HDC dc, RECT room, const FrameRow& row, COLORREF listText) const;

    std::vector<std::string> shownEntries_;
    std::vector<FrameRow> rows_;
    bool shownCodes_ = false;
    GameId shownGame_;
    HBRUSH darkGround_;
    bool leftHeld_ = false;
};

}  // namespace gly::win32
