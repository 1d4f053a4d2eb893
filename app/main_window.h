#pragma once
// The main window as a window-free presentation model: every control's
// value, the window state, and every event handler. The Qt view draws this
// state and forwards the user's events to the handlers; it never decides.
//
// Change handling: setting a watched control value (a cell's text, the name
// field, the time field) to a different value runs that control's change
// handler at once, nested, before the setter returns. Making a frame current
// runs select the same way.

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "name/cell_layout.h"
#include "app/edit_history.h"
#include "app/ports.h"
#include "app/window_state.h"
#include "files/animation.h"
#include "files/game_picture.h"
#include "files/settings.h"

namespace gly {

// Mouse buttons as the list's mouse handlers receive them.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Key codes the handlers receive besides typed characters.
constexpr int kBackspaceKey = 8;
constexpr int kEnterKey = 13;
constexpr int kSpaceKey = 32;

// Cell i of the name editor lies at kCellLeft + kCellStep * i twips.
constexpr int kCellLeft = cellPlace(0).left;
constexpr int kCellStep = cellPlace(1).left - cellPlace(0).left;
// The keys that move the name editor's cursor cell.
enum class EditorKey { Left, Right, Home, End };
constexpr int kNarrowWidth = 5235;     // twips: the file panel hidden
constexpr int kWideWidth = 10470;      // twips: the file panel shown
constexpr int kClientHeight = 5985;    // twips: below the menu bar, above the status bar
constexpr int kGameViewHeight = 2190;  // twips: the Game View's panel, added below while shown
// How long a status note stands in the status bar's place.
constexpr int kStatusNoteMilliseconds = 4000;
inline const std::string kTitlePrefix = "Glyphane v0.23b - ";
inline const std::string kAppTitle = "Glyphane";
// The caption's end while the list comes from no frameset file.
inline const std::string kUntitled = "Untitled";
// The file panel's button, as it loads or saves.
inline const std::string kOpenCaption = "Open";
inline const std::string kSaveCaption = "Save";
inline const std::string kMinimumMessage =
    "This value must remain at least 3 to prevent flood kicking.";

// The status bar's words on the current frame's name: one line, which a
// narrow bar may cut, and the findings in full (empty when the game shows
// the name as it is), which the views offer beside it.
struct NameStatus {
    std::string line;
    std::string findings;
    // While the Game View is shown: how many characters its place drops
    // ("The scoreboard row drops 3 characters."), empty when none.
    std::string cut;
    bool operator==(const NameStatus&) const = default;
};

// What the core needs from the platform.
struct Ports {
    Dialogs& dialogs;
    RandomSource& random;
    Process& process;
    std::filesystem::path workingFolder;  // where gly.cfg lives
    SearchRunner& search = plainSearchRunner();
    // The roots the file panel's drive list offers.
    std::function<std::vector<std::string>()> driveRoots = systemDriveRoots;
    // Painting and writing the animated picture; without them the window
    // offers none.
    AnimationPainter* painter = nullptr;
    AnimationEncoder* encoder = nullptr;
    // The user's own settings folder, which keeps File > Recent Framesets,
    // and gly.cfg when the working folder has none; empty keeps no list
    // between runs.
    std::filesystem::path settingsFolder{};
    // Started to open a frameset (as a file manager opens one): a new
    // gly.cfg goes into the settings folder, never beside the frameset.
    bool openingFrameset = false;
};

namespace testing {
struct WindowArrangement;
}

// Holds the state privately: views and tests read it through state(), and
// only the handlers below write it.
class MainWindow : private MainWindowState {
  public:
    explicit MainWindow(Ports ports);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // ---- Start-up (main_window.cpp, settings_handlers.cpp) --------------------------------------
    // Runs LoadSettings, then prepares every control. Returns false when the
    // program ends because the game was not found (the window is never shown).
    bool Form_Load();
    void Combo1_Change();
    void LoadSettings();

    // ---- Cell editor (editor_handlers.cpp) ------------------------------------------------------
    void Picture1_GotFocus();
    void Picture1_LostFocus();
    // A typed character code 1 to 255; 8 is backspace.
    void Picture1_KeyPress(int code);
    void Label6_Click(int cell);
    // Moves the cursor cell; Left and Right stop at the first and last.
    void Picture1_KeyDown(EditorKey key);
    // A click on the editor `xTwips` from its left: the cell whose column
    // holds it (the first or last beyond them) is clicked.
    void userClicksEditorAt(int xTwips);
    void Label6_Change();
    void txtNamestring_Change();
    void tmrbox_Timer();

    // ---- Palette and the PREVIEW pulse (editor_handlers.cpp) ------------------------------------
    void picolor_Click(int box);
    void tmrFlash_Timer();

    // ---- Frame list (frame_handlers.cpp) --------------------------------------------------------
    void lstframes_Click();  // select
    void cmdAddframe_Click();
    void cmdcopy_Click();
    void Command1_Click();  // delete
    // Clear List: after "Save changes?", the list becomes a new, untitled
    // frameset with nothing in the editor, the name and the time field.
    void mnuclearlist_Click();
    // File > New: as Clear List.
    void mnufilenew_Click();
    void txttime_Change();  // store time
    void txttime_LostFocus();
    void RenumberFrames();
    void lstframes_MouseDown(int button);
    void lstframes_MouseUp(int button);
    void cmdplay_Click();
    // "Stop" while the looping preview plays (Play then stops it), else "Play".
    std::string cmdplayCaption() const;
    // A key typed in the frame list: Space plays and stops as Play does.
    void lstframes_KeyPress(int code);
    void tmrplay_Timer();
    // Whether the preview plays on with Loop Preview on.
    bool loopPlaying() const;

    // ---- Effects (effect_handlers.cpp) ----------------------------------------------------------
    void fxvalue_LostFocus();
    // Runs the chosen effect's generator (effects/effect_table.h) from the
    // current frame, after its checks; the whole effect is one undo step.
    void fxapply_Click();

    // ---- Files (file_handlers.cpp) --------------------------------------------------------------
    void mnufileload_Click();
    void mnufilesave_Click();
    // Writes the script; an empty list is refused and the old script stays.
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

    // ---- Edit menu: undo, redo, delete selected (edit_handlers.cpp) -----------------------------
    // Each user action above that changes what the user edits is one undo
    // step, recorded when the outermost handler returns; typing into one
    // field until it loses the focus is one step, and a drag is one step from
    // the press to the release. Selection and playback alone are no steps.
    void mnuundo_Click();
    void mnuredo_Click();
    // Removes every selected frame as one step; the frame then at the first
    // removed position (or the last frame) becomes current.
    void mnudeleteselected_Click();
    // "Undo Apply Left scroll on", or "Undo" when there is nothing to undo.
    std::string undoMenuText() const;
    std::string redoMenuText() const;
    const EditHistory& history() const { return history_; }
    // What an undo step restores, as it is now.
    EditorSnapshot snapshot() const;

    // ---- Unsaved work (unsaved_work.cpp) --------------------------------------------------------
    // Whether the frames differ from what was last saved or loaded (from
    // nothing, before the first save or load).
    bool hasUnsavedChanges() const;
    // The caption, with " *" while there are unsaved changes.
    std::string windowCaption() const;
    // The frameset's file, empty while the frameset is untitled.
    std::filesystem::path framesetFile() const { return saved_ ? saved_->file : ""; }
    // Saves straight to the frameset's file; without one, as mnufilesave_Click.
    void mnufilesavedirect_Click();
    // The user quits (File, Exit, or closing the window): asks to save
    // unsaved changes, then ends the program (programEnded) unless cancelled
    // or the frameset is being saved through the file panel first.
    void mnuexit_Click();

    // ---- Greyed controls (greyed_controls.cpp) --------------------------------------------------
    // Whether the control or menu entry of this name (as the views name them,
    // "cmdAddframe", "mnuundo", an array's "picolor") takes the user's input.
    // While the preview loops, every one that would change the frame list is
    // greyed, and its handler refuses. A greyed control takes no keyboard
    // focus.
    bool enabled(std::string_view control) const;
    // The names of the controls and menu entries that the views grey as
    // enabled() says.
    static std::vector<std::string_view> greyableControls();

    // ---- Import of a name script (import_handlers.cpp) ------------------------------------------
    // "Import Script...": asks to save unsaved changes, as Load Frameset
    // does, then for a script file in the game folder, and imports it.
    void mnuimportscript_Click();
    // Replaces the frame list by the names the script sets, each with the
    // waits after it as its time, the first current, as loading a frameset
    // does; the imported list is untitled.
    // Lines left out are listed in one message. A script that cannot be read,
    // sets no name or more names than the list holds changes nothing.
    void importScript(const std::filesystem::path& file);

    // ---- Animated picture (animation_handlers.cpp) ----------------------------------------------
    // "Export Animation...": asks for the file and its format among those the
    // encoder writes, then exports.
    void mnuexportanimation_Click();
    // Writes the frames as an animated picture (the extension of `format` is
    // added when the name lacks it) and tells what was written, merged or
    // lengthened. While the Game View is shown, each picture is its line in
    // its place, glyphs and zoom, and the message says so. A failure is told
    // and leaves the file on disk as it was.
    void exportAnimation(std::filesystem::path file, AnimationFormat format);
    // Whether this build can write animated pictures.
    bool offersAnimation() const { return ports_.painter && ports_.encoder; }

    // ---- Game profile (game_handlers.cpp) -------------------------------------------------------
    // Options > Game: the game whose rules the name check, the list marks,
    // the export's checks and the import follow from now on. The choice is
    // kept in its own settings file; a choice that cannot be kept is told
    // and holds for this run.
    void mnugame_Click(GameId chosen);
    // Start-up takes the game chosen last; none kept means RTCW 1.4.
    void LoadGameChoice();

    // ---- Recent framesets (recent_handlers.cpp) -------------------------------------------------
    // File > Recent Framesets: the last framesets saved or loaded, newest
    // first, kept in the user's settings folder. Opening one asks to save
    // unsaved changes first, as Load Frameset does, and is one undo step.
    void mnurecent_Click(int index);
    // The menu entry: "&1 " and the file's full path.
    std::string recentFramesetCaption(int index) const;
    // A file that is no longer there is offered greyed.
    bool recentFramesetExists(int index) const;

    // ---- Game folder (settings_handlers.cpp) ----------------------------------------------------
    // Options > Game Folder...: the user picks the folder scripts are exported
    // to, starting at the one in use. A folder that holds the game file, or
    // whose "main" folder does, becomes the game folder and is kept in the
    // settings file; any other is refused and the folder stays.
    void mnugamefolder_Click();

    // ---- Start-up with a frameset (file_handlers.cpp) -------------------------------------------
    // A frameset given when the program starts (on its command line, as
    // the system's "Open with" does): loaded as Load Frameset loads one.
    void openGivenFrameset(const std::string& file);

    // ---- Help, view options and Escape (window_handlers.cpp) ------------------------------------
    void mnuguide_Click();
    void mnuabout_Click();
    // Switches the list between game colours and the raw entry texts.
    void mnushowcodes_Click();
    // Switches the looping preview: playback starts again after the last
    // frame until Play is pressed again or Escape. While it loops, nothing
    // changes the frame list (see enabled()).
    void mnuloop_Click();
    // Escape anywhere in the window: closes the file panel, else stops a
    // looping preview.
    void userPressesEscape();
    // Whether the file panel is open (the window is wide).
    bool filePanelOpen() const;

    // ---- Game View (game_view_handlers.cpp) -----------------------------------------------------
    // View > Game View: shows or hides the panel under the scoreboard that
    // draws the current frame's name as the game draws it. The choice, the
    // place and the zoom are kept between runs; one that cannot be kept is
    // told and holds for this run.
    void mnugameview_Click();
    void userChoosesGamePlace(int index);
    void userChoosesGameZoom(int index);
    // The place and zoom selectors' entries, in kGamePlaces and kGameZooms
    // order, and the entry each shows now.
    static std::vector<std::string> gamePlaceEntries();
    static std::vector<std::string> gameZoomEntries();
    int gamePlaceIndex() const;
    int gameZoomIndex() const;
    // The current frame's name as the chosen place draws it: the name other
    // players receive, after the chosen game's cleaning.
    GameTextLine gameViewLine() const;
    // That line in the glyphs of the game folder's packs (or the stand-in)
    // at the chosen zoom; drawn again only when the line, glyphs or zoom change.
    const GamePicture& gameViewPicture() const;
    // Start-up takes the kept choice, then the game folder's glyphs; the
    // status note says which glyphs the Game View draws with.
    void LoadGameView();
    // Reads the glyphs of the game folder in use, after start-up or a change
    // of game folder.
    void LoadGameGlyphs();
    // The client area's height: taller by the Game View while it is shown.
    int clientHeight() const { return kClientHeight + (gameViewShown ? kGameViewHeight : 0); }

    // ---- What the view forwards (main_window.cpp, editor_handlers.cpp, frame_handlers.cpp) ------
    // The keyboard focus moved to `control` (ignored when it already has it,
    // or when the control is greyed: the view puts the focus back). Runs the lost-focus handler of
    // the control that had it, then the got-focus handler of the new one.
    void focusMovedTo(Control control);
    void userEditsName(const std::string& text);
    void userEditsTime(const std::string& text);
    void userEditsFxValue(const std::string& text) { fxvalue = text; }
    void userChoosesEffect(int index);
    // A click (or arrow key) on frame `index`: updates the selection as the
    // list's extended selection does, makes it current and runs select.
    void userClicksFrame(int index, ClickKind kind = ClickKind::Plain);
    // A mouse button went down on the list over frame `row` (-1: no frame):
    // a left press selects the frame, then lstframes_MouseDown runs.
    void userPressesList(int row, int button, bool shift, bool ctrl);
    // An arrow, page or Home/End key made `row` the list's current frame.
    void userMovesInList(int row, bool shift, bool ctrl);
    // While the left button is held after a press on the list, the pointer
    // is over frame `index`: the current frame and the selection follow it.
    void userDragsOver(int index);

    // ---- Reading (main_window.cpp) --------------------------------------------------------------
    const MainWindowState& state() const { return *this; }
    // The name the in-game check is shown for: the name field's text while
    // a frame is current, else nothing.
    std::optional<std::string> checkedName() const;
    // What the status bar shows on the current frame's name under the
    // chosen game's rules; empty while no frame is current.
    NameStatus nameStatus() const;
    using MainWindowState::cells;
    using MainWindowState::frameCount;

    // ---- Operations the subsystems share (beside the handlers that use them most) ---------------
    // The program makes frame `index` current: it becomes the only selected
    // frame and select runs, even when it already was current.
    void makeFrameCurrent(int index);
    // Replaces the frame list by these frames, none current; the time slots
    // from 0 take `times`.
    void takeFrames(std::vector<std::string> entries, std::span<const TimeSlot> times);
    // Replaces the frame list by a whole frameset's frames, as a load or an
    // import does: the first frame becomes current and shows.
    void replaceFrameset(std::vector<std::string> entries, std::span<const TimeSlot> times);
    // Cells to name text, stored in the name field (its change runs nested).
    void CellsToNameText();
    // Shows the text in the cells; each cell that changes runs its change
    // handler nested.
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
    friend struct testing::WindowArrangement;
    class UserAction;
    class WindowForEffects;
    enum class StepKind { Edit, Select };
    enum class AfterSave { Nothing, Load, OpenRecent, Clear, New, Import, Quit };

    void restore(const EditorSnapshot& state);
    void recordStep(const std::string& name, EditorSnapshot before, StepKind kind,
                    const std::string& run);
    // The running user action's step starts anew from here: unsaved work
    // was just saved, and undoing what follows goes back to the saved work.
    void restartStep();
    // Whether unsaved changes may go before `then`: asks when there are any.
    // Saving through the file panel leaves `then` to run after the save.
    bool unsavedChangesSettled(AfterSave then);
    void continueAfterSave(AfterSave then);
    bool saveToFile(const std::filesystem::path& file);
    void markSaved(const std::filesystem::path& file);
    // The frameset has no file: the caption says "Untitled".
    void becomeUntitled();
    std::string framesetName() const;
    FramesetFile framesetFileNow() const { return {saved_, caption}; }
    void clearList();
    // The first frame becomes current and shows in the editor, the name and
    // the time field; with no frame they empty. Nothing is written back
    // into the frames meanwhile.
    void showFirstFrame();
    void chooseScriptToImport();
    static std::string stepName(const std::string& action, int frame);

    void stopPlayback();
    bool takesFocus(Control control) const;
    // The keyboard focus leaves a control that is greyed for Play, which
    // stops the looping preview that greys it.
    void leaveGreyedControl();
    // The file panel's lists: each raises its change only on a real change.
    void setDrive1(int index);
    void setDir1(const std::string& folder);
    bool setFile1(const std::string& folder);
    void openFilePanel(const std::string& mode);
    void refreshFilePanel();
    void saveFrameset();
    void loadFrameset();
    std::string panelStepName() const;
    // Takes the frames of the frameset in `path`, its file name in the
    // caption; false, with the reason shown, when it cannot be loaded.
    bool takeFramesetFrom(const std::filesystem::path& path, const std::string& name);
    void openRecentFrameset();
    // Puts the frameset's file first in Recent Framesets and keeps the list.
    void rememberFrameset(const std::filesystem::path& file);
    // Start-up reads the list kept in the settings folder.
    void LoadRecentFramesets();
    void saveGameViewChoice();
    // The animation's pictures: the Game View's line while it is shown, else
    // the scoreboard row's cells.
    IndexedAnimation paintFrames(const AnimationPlan& plan,
                                 const std::vector<std::string>& names) const;

    Ports ports_;
    SettingsPlace settingsPlace_;  // where this run's gly.cfg and glygame.cfg are kept
    EditHistory history_;
    int actionDepth_ = 0;
    UserAction* outermostAction_ = nullptr;
    std::optional<EditorSnapshot> dragStart_;     // from a left press until its release
    std::shared_ptr<const SavedFrameset> saved_;  // none while the frameset is untitled
    AfterSave afterSave_ = AfterSave::Nothing;
    Control focusBeforePanel_ = Control::lstframes;  // gets the focus back as the panel closes
    std::filesystem::path recentToOpen_;  // the recent frameset opened once unsaved work is settled
    // Why the recent list's file could not be read at start-up; that file is
    // never overwritten, and the user is told once.
    std::optional<std::string> unreadRecentList_;
    bool unreadRecentListTold_ = false;
    class NameChangeGuard;
    std::vector<Cells> nameChangeStarts_;  // cells at the start of each running name change
    std::vector<std::string> nameChangeTexts_;
    GameGlyphs glyphs_;
    struct DrawnGameView {
        GameTextLine line;
        int zoom = 0;
        GamePicture picture;
    };
    mutable std::optional<DrawnGameView> drawnGameView_;
};

}  // namespace gly
