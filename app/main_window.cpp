#include "app/main_window.h"

#include <algorithm>

#include "effects/effect_table.h"
#include "app/user_action.h"
#include "name/game_name.h"

namespace gly {
namespace {

// Shows a text in the window's cells through their watched setters, so each
// cell text that changes runs the cell change handler at once.
class WindowCells : public CellWriter {
  public:
    explicit WindowCells(MainWindowState& window) : window_(window) {}
    void setCellText(int cell, const std::string& text) override {
        window_.cellText[cell].set(text);
    }
    void setCellColour(int cell, int paletteIndex) override {
        window_.cellColour[cell] = paletteIndex;
    }

  private:
    MainWindowState& window_;
};

}  // namespace

MainWindow::MainWindow(Ports ports) : ports_(std::move(ports)) {
    for (auto& cell : cellText) {
        cell.setQuietly("W");
        cell.onChange([this] { Label6_Change(); });
    }
    txtNamestring.onChange([this] { txtNamestring_Change(); });
    txttime.onChange([this] { txttime_Change(); });
}

// Start-up. The order matters: the settings come first, since the program
// may end there before any control is set; editorFocused is 0 before the
// cells are cleared, so that clearing them does not write back into the name
// field; and the name field is emptied with its change handler running
// while no frame exists that it could rename.
bool MainWindow::Form_Load() {
    LoadSettings();
    if (programEnded)
        return false;
    titlePrefix = kTitlePrefix;
    windowWidth = kNarrowWidth;
    caption = titlePrefix + kUntitled;
    txttime.set("");
    setTimerEnabled(tmrplay, false);
    playIndex = -1;
    cursorCell = 0;
    editorFocused = 0;
    ShowNameInCells("");
    colpreview = kWhite;
    dragFrom = -1;
    txtNamestring.set("");
    for (int i = 0; i < kCellCount; ++i) {
        setCellText(i, "");
        cellColour[i] = kWhite;
    }
    effectEntries.clear();
    for (const Effect& effect : kEffects) effectEntries.emplace_back(effect.name);
    fxvalue = "5";
    effectIndex = 0;
    Combo1_Change();
    CellsToNameText();
    frames.clear();
    LoadGameChoice();
    LoadRecentFramesets();
    LoadGameView();
    return true;
}

void MainWindow::Combo1_Change() {
    if (effectIndex >= 0 && effectIndex < static_cast<int>(kEffects.size()))
        fxlabel = "Speed";
}

void MainWindow::userChoosesEffect(int index) {
    if (index >= 0 && index < static_cast<int>(effectEntries.size()))
        effectIndex = index;
}

void MainWindow::focusMovedTo(Control control) {
    if (control == focus || !takesFocus(control))
        return;
    const Control old = focus;
    {
        // The time field's correction on leaving it belongs to the typing
        // before it; that typing ends here.
        const UserAction action(*this, "Time change", StepKind::Edit,
                                old == Control::txttime ? "txttime" : "");
        focus = control;
        switch (old) {
            case Control::Picture1:
                Picture1_LostFocus();
                break;
            case Control::txttime:
                txttime_LostFocus();
                break;
            case Control::fxvalue:
                fxvalue_LostFocus();
                break;
            default:
                break;
        }
        if (control == Control::Picture1 && focus == Control::Picture1)
            Picture1_GotFocus();
    }
    history_.closeRun();
}

std::optional<std::string> MainWindow::checkedName() const {
    if (frames.current() < 0)
        return std::nullopt;
    return txtNamestring.get();
}

NameStatus MainWindow::nameStatus() const {
    const std::optional<std::string> name = checkedName();
    if (!name)
        return {};
    const GameNameCheck check = checkGameName(*name, gameProfile().names);
    return {gameNameStatus(check), gameNameFindings(check),
            gameViewShown ? cutNote(gameViewLine()) : ""};
}

Cells MainWindowState::cells() const {
    Cells out;
    for (int i = 0; i < kCellCount; ++i) out[i] = Cell{cellText[i].get(), cellColour[i]};
    return out;
}

void MainWindow::CellsToNameText() {
    txtNamestring.set(nameTextOfCells(cells()));
}

void MainWindow::ShowNameInCells(const std::string& text) {
    WindowCells writer(*this);
    writeNameIntoCells(text, writer);
}

void MainWindow::setTimerInterval(Timer& timer, int milliseconds) {
    timer.interval = std::clamp(milliseconds, 0, 65535);
    ++timer.restarts;
}

void MainWindow::setTimerEnabled(Timer& timer, bool enabled) {
    if (timer.enabled == enabled)
        return;
    timer.enabled = enabled;
    ++timer.restarts;
}

}  // namespace gly
