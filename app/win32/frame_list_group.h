#pragma once
// The group "Frame List" (frmframes): the frame list, the name field, the
// time field, the buttons Add, Copy and Del, and the effect controls under
// "Generate Effects". User edits and choices go to the core; the refresh
// shows the core's texts, entries and selection.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/win32/view_context.h"

namespace gly::win32 {

class FrameListBox;

class FrameListGroup {
  public:
    explicit FrameListGroup(ViewContext context);
    ~FrameListGroup();
    FrameListGroup(const FrameListGroup&) = delete;
    FrameListGroup& operator=(const FrameListGroup&) = delete;

    void refresh();
    // A notification from one of the group's fields; false when it is none.
    bool command(int id, int code);
    FrameListBox& list() const { return *list_; }

  private:
    void textEdited(int id);
    void showEffects();

    ViewContext context_;
    std::unique_ptr<FrameListBox> list_;
    HWND nameField_, timeField_, effects_, fxLabel_, fxValue_;
    std::vector<std::string> shownEffects_;
};

}  // namespace gly::win32
