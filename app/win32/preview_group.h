#pragma once
// The preview area (Frame1): a rectangle of four lines around the frame
// Frame2, which clips the scoreboard picture with the name editor's cells,
// the "PREVIEW" label and the button "Play" ("Stop" while the looping
// preview plays). Play lies on the picture, as its child window.

#include <windows.h>

#include <memory>

#include "app/win32/view_context.h"

namespace gly::win32 {

class NameEditorView;

class PreviewGroup {
  public:
    explicit PreviewGroup(ViewContext context);
    ~PreviewGroup();
    PreviewGroup(const PreviewGroup&) = delete;
    PreviewGroup& operator=(const PreviewGroup&) = delete;

    void refresh();
    NameEditorView& editor() const { return *editor_; }
    HWND picture() const;
    HWND play() const { return play_; }

  private:
    void addPlay(const ControlDescription& picture);

    ViewContext context_;
    std::unique_ptr<NameEditorView> editor_;
    HWND play_ = nullptr;
};

}  // namespace gly::win32
