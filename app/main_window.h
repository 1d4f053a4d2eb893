#pragma once
// The main window as a window-free presentation model: every control's
// value, the window state, and every event handler. The Qt view draws this
// state and forwards the user's events to the handlers; it never decides.
//
// Change handling: setting a watched control value (a cell's text, the name
// field, the time field) to a different value runs that control's change
// handler at once, nested, before the setter returns. Making a frame current
// runs select the same way.

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/change.h"
#include "app/ports.h"
#include "files/file_panel.h"
#include "frames/frame_times.h"
#include "name/coloured_name.h"
#include "name/palette.h"

namespace gly {

// The controls that can hold the keyboard focus.
enum class Control {
    None,
    Picture1,
    txtNamestring,
    txttime,
    lstframes,
    cmdAddframe,
    cmdcopy,
    Command1,
    Combo1,
    fxvalue,
    fxapply,
    cmdplay,
    txtpath,
    txtfilename,
    File1,
    Dir1,
    Drive1,
    cmdopen,
    cmdcancel,
};

// A window timer. `restarts` grows every time the wait starts anew (enabling,
// or setting the interval, even to the same value), so a view can follow it.
struct Timer {
    bool enabled = false;
    int interval = 0;  // milliseconds, 0 to 65535
    unsigned restarts = 0;
};

// Mouse buttons as the list's mouse handlers receive them.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// How a user's click on a frame changes the list's selection.
enum class ClickKind { Plain, Toggle /* Ctrl */, Range /* Shift */ };

constexpr int kTwipsPerPixel = 15;
constexpr int kNarrowWidth = 5235;  // twips: the file panel hidden
constexpr int kWideWidth = 10470;   // twips: the file panel shown
inline const std::string kTitlePrefix = "Glyphane v0.23b - ";
inline const std::string kAppTitle = "Glyphane";
inline const std::string kMinimumMessage =
    "This value must remain at least 3 to prevent flood kicking.";

// The effect selector's entries, in selector order.
inline const std::array<std::string, 8> kEffectNames = {
    "Right scroll on",  "Right scroll off", "Left scroll on", "Left scroll off",
    "Left colour loop", "Right colour loop", "Reintegrate",    "Disintegrate"};

// What the core needs from the platform.
struct Ports {
    Dialogs& dialogs;
    RandomSource& random;
    Process& process;
    std::filesystem::path workingFolder;  // where gly.cfg lives
    SearchRunner& search = plainSearchRunner();
};

class MainWindow {
public:
    explicit MainWindow(Ports ports);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // ---- Start-up --------------------------------------------------------
    // Runs LoadSettings, then prepares every control. Returns false when the
    // program ends because the game was not found (the window is never shown).
    bool Form_Load();
    void Combo1_Change();
    void LoadSettings();

    // ---- Cell editor -------------------------------------------------------
    void Picture1_GotFocus();
    void Picture1_LostFocus();
    // A typed character code 1 to 255; 8 is backspace.
    void Picture1_KeyPress(int code);
    void Label6_Click(int cell);
    void Label6_Change();
    void txtNamestring_Change();
    void tmrbox_Timer();

    // ---- Palette and the PREVIEW pulse --------------------------------------
    void picolor_Click(int box);
    void tmrFlash_Timer();

    // ---- Frame list --------------------------------------------------------
    void lstframes_Click();  // select
    void cmdAddframe_Click();
    void cmdcopy_Click();
    void Command1_Click();  // delete
    void mnuclearlist_Click();
    void txttime_Change();  // store time
    void txttime_LostFocus();
    void RenumberFrames();
    void lstframes_MouseDown(int button);
    void lstframes_MouseUp(int button);
    void cmdplay_Click();
    void tmrplay_Timer();

    // ---- Effects -----------------------------------------------------------
    void fxvalue_LostFocus();
    void fxapply_Click();
    void RightScrollOn();
    void RightScrollOff();
    void LeftScrollOn();
    void LeftScrollOff();
    void LeftColourLoop();
    void RightColourLoop();
    void Reintegrate();
    void Disintegrate();

    // ---- Files -------------------------------------------------------------
    void mnufileload_Click();
    void mnufilesave_Click();
    void mnufileexport_Click();
    void mnuchangebind_Click();
    void cmdopen_Click();
    void cmdcancel_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_DblClick();
    void File1_PathChange();
    void txtpath_KeyPress(int code);
    // What the view forwards from the file panel; each runs the list's
    // change handling as the list controls do.
    void userChoosesDrive(int index);
    void userOpensFolder(const std::string& folder);  // a folder row opened
    void userSelectsFile(int index);                  // then File1_Click
    void userEditsPath(const std::string& text) { filePanel.txtpath = text; }
    void userEditsFileName(const std::string& text) { filePanel.txtfilename = text; }

    // ---- What the view forwards ---------------------------------------------
    // The keyboard focus moved to `control` (ignored when it already has it).
    // Runs the lost-focus handler of the control that had it, then the
    // got-focus handler of the new one.
    void focusMovedTo(Control control);
    void userEditsName(const std::string& text) { txtNamestring.set(text); }
    void userEditsTime(const std::string& text) { txttime.set(text); }
    void userEditsFxValue(const std::string& text) { fxvalue = text; }
    void userChoosesEffect(int index);
    // A click (or arrow key) on frame `index`: updates the selection as the
    // list's extended selection does, makes it current and runs select.
    void userClicksFrame(int index, ClickKind kind = ClickKind::Plain);
    // While the left button is held after a press on the list, the pointer
    // is over frame `index`: the current frame and the selection follow it.
    void userDragsOver(int index);

    // ---- Controls (read by the view; written through the handlers) -----------
    std::string caption = "Glyphane v0.1";
    int windowWidth = 10365;  // twips

    std::array<Watched<std::string>, kCellCount> cellText;  // Label6(i) captions
    std::array<int, kCellCount> cellColour{};               // palette indexes
    std::array<int, kCellCount> cellBorder{};               // 0 none, 1 single line

    Watched<std::string> txtNamestring{"Text1"};
    Watched<std::string> txttime;
    std::string fxvalue = "Text1";
    std::string fxlabel = "FX Value";
    std::vector<std::string> effectEntries;  // Combo1
    int effectIndex = -1;

    int colpreview = kWhite;  // palette index
    Rgb lblPreviewColour = 0x000000;

    // lstframes: entries, current index (-1 none) and extended selection.
    std::vector<std::string> entries;
    int listIndex = -1;
    std::vector<bool> selected;

    Timer tmrbox{true, 100};
    Timer tmrFlash{true, 40};
    Timer tmrplay{false, 20};

    FilePanel filePanel;
    std::string bindKey = "p";

    Control focus = Control::None;

    // ---- Window state --------------------------------------------------------
    FrameTimes frameTimes;
    int playIndex = -1;
    int cursorCell = 0;
    int cursorBlink = 0;
    int editorFocused = 0;
    int dragFrom = -1;
    std::string titlePrefix;
    std::array<std::string, 21> reverseBuffer;
    std::string gameDir;
    bool programEnded = false;  // set when start-up ends the program

    // ---- Helpers the Parts share ---------------------------------------------
    // The program makes frame `index` current: it becomes the only selected
    // frame and select runs, even when it already was current.
    void makeFrameCurrent(int index);
    int frameCount() const { return static_cast<int>(entries.size()); }
    int selectedCount() const;
    Cells cells() const;
    // Cells to name text, stored in the name field (its change runs nested).
    void CellsToNameText();
    void ShowNameInCells(const std::string& text);
    void setCellText(int cell, const std::string& text) { cellText[cell].set(text); }
    void setTimerInterval(Timer& timer, int milliseconds);
    void setTimerEnabled(Timer& timer, bool enabled);
    // Asks the view to give the keyboard focus to `control`; runs the focus
    // handlers as the move does.
    void setFocus(Control control) { focusMovedTo(control); }

    Dialogs& dialogs() { return ports_.dialogs; }
    RandomSource& random() { return ports_.random; }
    const Ports& ports() const { return ports_; }

private:
    void frameStep();
    void insertEntry(int pos, const std::string& entry, TimeSlot time);

    Ports ports_;
    class NameChangeGuard;
    std::vector<Cells> nameChangeStarts_;  // cells at the start of each running name change
    std::vector<std::string> nameChangeTexts_;
    int selectionAnchor_ = -1;
};

}  // namespace gly
