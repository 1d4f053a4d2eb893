// The cell editor: typing into the sixteen cells, cell clicks, the name
// field's change handling and the cursor cell's blinking border.

#include <algorithm>

#include "app/main_window.h"
#include "frames/frame_entry.h"

namespace gly {

// Cuts the endless cycle that carets can cause: a name change that starts
// from exactly the state (name field and all sixteen cells) of a name change
// still running further out would only repeat that run, so it is skipped.
// A depth limit far above what ordinary runs reach backs this up.
class MainWindow::NameChangeGuard {
public:
    static constexpr size_t kMaxDepth = 256;

    explicit NameChangeGuard(MainWindow& window)
        : window_(window), cells_(window.cells()) {
        const auto& texts = window.nameChangeTexts_;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == window.txtNamestring.get() && window.nameChangeStarts_[i] == cells_) {
                repeats_ = true;
            }
        }
        if (texts.size() >= kMaxDepth) repeats_ = true;
        if (!repeats_) {
            window.nameChangeTexts_.push_back(window.txtNamestring.get());
            window.nameChangeStarts_.push_back(cells_);
        }
    }
    ~NameChangeGuard() {
        if (!repeats_) {
            window_.nameChangeTexts_.pop_back();
            window_.nameChangeStarts_.pop_back();
        }
    }
    NameChangeGuard(const NameChangeGuard&) = delete;
    NameChangeGuard& operator=(const NameChangeGuard&) = delete;

    bool repeatsRunningChange() const { return repeats_; }

private:
    MainWindow& window_;
    Cells cells_;
    bool repeats_ = false;
};

void MainWindow::Picture1_GotFocus() {
    editorFocused = 1;
    cursorBlink = 1;
}

void MainWindow::Picture1_LostFocus() { editorFocused = 0; }

void MainWindow::Picture1_KeyPress(int code) {
    if (code == 8) {
        setCellText(cursorCell, "");
        if (cursorCell > 0) --cursorCell;
        setCellText(cursorCell, "");
        return;
    }
    // Control characters would put line breaks into names, frameset files
    // and the exported script; they are not stored.
    if (code < 32 || code > 255) return;
    cellColour[cursorCell] = colpreview;
    setCellText(cursorCell, std::string(1, static_cast<char>(code)));
    cursorBlink = 1;
    cursorCell = std::min(cursorCell + 1, kCellCount - 1);
}

void MainWindow::Label6_Click(int cell) {
    if (cell < 0 || cell >= kCellCount) return;
    cursorCell = cell;
    setFocus(Control::Picture1);
    if (!cellText[cell].get().empty()) colpreview = cellColour[cell];
}

void MainWindow::Label6_Change() {
    if (editorFocused == 1) CellsToNameText();
}

void MainWindow::txtNamestring_Change() {
    NameChangeGuard guard(*this);
    if (guard.repeatsRunningChange()) return;
    if (listIndex >= 0) entries[listIndex] = MakeFrameEntry(listIndex + 1, txtNamestring.get());
    ShowNameInCells(txtNamestring.get());
}

void MainWindow::tmrbox_Timer() {
    cellBorder.fill(0);
    if (editorFocused == 1) cellBorder[cursorCell] = cursorBlink;
    cursorBlink = cursorBlink == 1 ? 0 : 1;
}

}  // namespace gly
