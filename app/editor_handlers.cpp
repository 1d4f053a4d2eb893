// The name editor's handlers: typing into the sixteen cells, cell clicks,
// the name field's change handling, the cursor cell's blinking border, the
// palette and the "PREVIEW" label's pulse.

#include <algorithm>
#include <array>

#include "app/main_window.h"
#include "app/user_action.h"

namespace gly {
namespace {

const std::string kNameFullNote = "The name is full: the last cell's character was replaced.";

}  // namespace

// Cuts the endless cycle that carets can cause: a name change that starts
// from exactly the state (name field and all sixteen cells) of a name change
// still running further out would only repeat that run, so it is skipped.
// A depth limit far above what ordinary runs reach backs this up.
class MainWindow::NameChangeGuard {
  public:
    static constexpr size_t kMaxDepth = 256;

    explicit NameChangeGuard(MainWindow& window) : window_(window), cells_(window.cells()) {
        const auto& texts = window.nameChangeTexts_;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == window.txtNamestring.get() && window.nameChangeStarts_[i] == cells_) {
                repeats_ = true;
            }
        }
        if (texts.size() >= kMaxDepth)
            repeats_ = true;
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

void MainWindow::Picture1_LostFocus() {
    editorFocused = 0;
}

void MainWindow::Picture1_KeyPress(int code) {
    if (!enabled("Picture1"))
        return;
    // Typing on into the same frame's cells is one step.
    const UserAction action(*this, "Typing", StepKind::Edit,
                            "Picture1 " + std::to_string(frames.current()));
    // Control characters (DEL among them) would put line breaks and
    // invisible bytes into names, frameset files and the exported script;
    // they are not stored.
    const bool character = code >= 32 && code <= 255 && code != 127;
    const bool pastTheEnd = cursorCell == kCellCount - 1 && !cellText[cursorCell].get().empty();
    statusNote = pastTheEnd && character ? kNameFullNote : "";
    if (code == kBackspaceKey) {
        setCellText(cursorCell, "");
        if (cursorCell > 0)
            --cursorCell;
        setCellText(cursorCell, "");
        return;
    }
    if (!character)
        return;
    cellColour[cursorCell] = colpreview;
    setCellText(cursorCell, std::string(1, static_cast<char>(code)));
    cursorBlink = 1;
    cursorCell = std::min(cursorCell + 1, kCellCount - 1);
}

void MainWindow::Label6_Click(int cell) {
    if (!enabled("Picture1"))
        return;
    const UserAction action(*this, "Cell click");
    if (cell < 0 || cell >= kCellCount)
        return;
    cursorCell = cell;
    setFocus(Control::Picture1);
    if (!cellText[cell].get().empty())
        colpreview = cellColour[cell];
}

void MainWindow::Picture1_KeyDown(EditorKey key) {
    switch (key) {
        case EditorKey::Left:
            cursorCell = std::max(cursorCell - 1, 0);
            break;
        case EditorKey::Right:
            cursorCell = std::min(cursorCell + 1, kCellCount - 1);
            break;
        case EditorKey::Home:
            cursorCell = 0;
            break;
        case EditorKey::End:
            cursorCell = kCellCount - 1;
            break;
    }
    cursorBlink = 1;
    statusNote.clear();
    // Moving the cursor ends a run of typing, as in a text editor.
    history_.closeRun();
}

void MainWindow::userClicksEditorAt(int xTwips) {
    const int column = xTwips < kCellLeft ? 0 : (xTwips - kCellLeft) / kCellStep;
    Label6_Click(std::min(column, kCellCount - 1));
}

void MainWindow::Label6_Change() {
    if (editorActive())
        CellsToNameText();
}

void MainWindow::userEditsName(const std::string& text) {
    if (!enabled("txtNamestring"))
        return;
    const UserAction action(*this, "Typing", StepKind::Edit, "txtNamestring");
    txtNamestring.set(text);
}

void MainWindow::txtNamestring_Change() {
    NameChangeGuard guard(*this);
    if (guard.repeatsRunningChange())
        return;
    if (frames.current() >= 0)
        frames.rename(frames.current(), txtNamestring.get());
    ShowNameInCells(txtNamestring.get());
}

void MainWindow::tmrbox_Timer() {
    cellBorder.fill(0);
    if (editorActive())
        cellBorder[cursorCell] = cursorBlink;
    cursorBlink = cursorBlink == 1 ? 0 : 1;
}

namespace {

// The pulse cycle of the "PREVIEW" label, each colour followed by the next.
constexpr std::array<Rgb, 15> kPulse = {0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040,
                                        0x000000, 0x444444, 0x848484, 0xC4C4C4, 0xE4E4E4,
                                        0xFAFAFA, 0xFBFBFB, 0xFCFCFC, 0xFDFDFD, 0xFEFEFE};

}  // namespace

void MainWindow::picolor_Click(int box) {
    if (!enabled("picolor"))
        return;
    const UserAction action(*this, "Colour");
    if (!isPaletteIndex(box))
        return;
    editorFocused = 1;
    colpreview = box;
    const int old = cellColour[cursorCell];
    for (int j = cursorCell; j < kCellCount && cellColour[j] == old; ++j) cellColour[j] = box;
    setFocus(Control::Picture1);
    CellsToNameText();
}

void MainWindow::tmrFlash_Timer() {
    if (playIndex == -1) {
        lblPreviewColour = 0x000000;
        return;
    }
    const auto at = std::find(kPulse.begin(), kPulse.end(), lblPreviewColour);
    if (at == kPulse.end())
        return;
    lblPreviewColour = (at + 1 == kPulse.end()) ? kPulse.front() : *(at + 1);
}

}  // namespace gly
