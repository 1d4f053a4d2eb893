#pragma once
// The file panel as Win32 controls: the "*.gly" file list, the folder list,
// the drive list with the system's drive letters, the path and file name
// boxes, Cancel and Open. Every change the user makes goes to the core
// (the buttons' clicks through the main window).

#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/view_context.h"

namespace gly::win32 {

class FilePanelView {
  public:
    explicit FilePanelView(ViewContext context);

    void refresh();
    // A notification from one of the panel's lists or boxes; false when it
    // is none.
    bool command(int id, int code);
    // Enter in the window: opens the folder list's folder, takes the typed
    // path, or saves or loads the named file.
    bool enterPressed(HWND focused);

  private:
    enum Part { kFiles, kFolders, kDrives, kPath, kFileName, kOpen, kParts };
    void showDrives();
    void showFolders();
    void showFiles();
    void openSelectedFolder();

    ViewContext context_;
    size_t firstPlaced_ = 0, endPlaced_ = 0;  // the panel's controls in the layout
    bool shownOpen_ = true;                   // made shown; the first refresh hides them
    HWND parts_[kParts]{};
    std::vector<std::string> shownDrives_;
    std::vector<FolderRow> shownFolders_;
    std::vector<std::string> shownFiles_;
    int shownFileIndex_ = -1;
};

}  // namespace gly::win32
