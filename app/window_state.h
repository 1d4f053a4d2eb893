#pragma once
// Everything the main window shows and remembers: every control's value and
// the window state. Views and tests read it through MainWindow::state(); only
// the window's handlers write it.

#include <array>
#include <string>
#include <vector>

#include "app/change.h"
#include "files/file_panel.h"
#include "files/game_profile.h"
#include "files/recent_framesets.h"
#include "frames/frame_list.h"
#include "name/coloured_name.h"
#include "name/game_text.h"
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
    picolor,  // any of the palette boxes
    cmdplay,
    txtpath,
    txtfilename,
    File1,
    Dir1,
    Drive1,
    cmdopen,
    cmdcancel,
    cboGamePlace,
    cboGameZoom,
};

// A window timer. `restarts` grows every time the wait starts anew (enabling,
// or setting the interval, even to the same value), so a view can follow it.
struct Timer {
    bool enabled = false;
    int interval = 0;  // milliseconds, 0 to 65535
    unsigned restarts = 0;
};

struct MainWindowState {
    // ---- Controls ----------------------------------------------------------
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

    FrameList frames;  // lstframes with the time slots `frameTimes`

    Timer tmrbox{true, 100};
    Timer tmrFlash{true, 40};
    Timer tmrplay{false, 20};

    FilePanel filePanel;
    std::string bindKey = "p";
    GameId game = defaultGameProfile().id;  // Options > Game
    RecentFramesets recentFramesets;        // File > Recent Framesets, newest first

    Control focus = Control::None;

    // ---- Options -----------------------------------------------------------
    bool showColourCodes = false;  // the list shows the raw entries
    bool loopPreview = false;      // playback starts again after the last frame
    // View > Game View: the panel that draws the name as the game does, the
    // place it draws and its zoom.
    bool gameViewShown = true;
    GamePlace gamePlace = GamePlace::Scoreboard;
    int gameZoom = 2;
    // Which glyphs the Game View draws with, in one line.
    std::string gameGlyphsNote;
    // A short note for the status bar on the last user action; empty for none.
    std::string statusNote;

    // ---- Window state --------------------------------------------------------
    int playIndex = -1;
    int cursorCell = 0;
    int cursorBlink = 0;
    // 1 while the name editor is active: the editor has the keyboard focus
    // and its cursor cell blinks, and every cell change writes the cells
    // back into the name field. The palette and the effects also set it, for
    // that write-back. Read it through editorActive().
    int editorFocused = 0;
    int dragFrom = -1;
    std::string titlePrefix;
    std::string gameDir;
    bool programEnded = false;  // set when start-up ends the program

    // Whether the cursor blinks and a cell's change rebuilds the name field.
    bool editorActive() const { return editorFocused == 1; }
    int frameCount() const { return frames.count(); }
    // The rules of the chosen game: the name check, the list marks, the
    // export's checks and the import follow them.
    const GameProfile& gameProfile() const { return gly::gameProfile(game); }
    Cells cells() const;
};

}  // namespace gly
