/*
 * Holds the main window's layout and menus as constant tables and answers questions about them.
 * Controls refer to their parents by name, so childrenOf compares names and placedIn climbs from
 * parent to parent through controlDescription. Menu lines carry pointers to members of MainWindow
 * and its state, and menuCaption applies one of them to the window it is given. The tables do not
 * change while the program runs, so the spans, references and pointers handed out stay valid
 * throughout.
 */
#include "app/window_description.h"

#include <cstdlib>
#include <utility>

#include "app/main_window.h"

namespace gly {
namespace {

using enum ControlKind;
constexpr FontRole kPlain = FontRole::Plain, kArial = FontRole::Arial;

// A line from (x1, y1) to (x2, y2), horizontal or vertical, as a box.
constexpr TwipsBox lineBox(int x1, int y1, int x2, int y2) {
    // The smaller coordinate becomes the corner and the difference the size, so the ends may come
    // in either order. lineBox(2970, 1800, 4725, 1800) gives left 2970, top 1800, width 1755 and
    // height 0.
    return {x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 - x1 : x1 - x2,
            y1 < y2 ? y2 - y1 : y1 - y2};
}

// The palette's eight boxes: 0 to 3 the upper row, 4 to 7 the lower one.
constexpr TwipsBox paletteBox(int box) {
    // Boxes are 330 twips wide but start 315 apart, so neighbours overlap by 15. Box 5 is column 1
    // of row 1: left 135 + 315 = 450, top 3825 + 315 = 4140.
    return {135 + 315 * (box % 4), 3825 + 315 * (box / 4), 330, 330};
}

// For the controls beside the upper part of the list: they make way when it widens and keep their
// distance from the group's top.
constexpr unsigned kRightOfList = kMovesRight;
// The effect controls keep to the list's bottom: down with more room, up
// with the height the list gives on a short screen.
constexpr unsigned kBesideListBottom = kMovesRight | kMovesDown;

// A box and its follow value count from the parent, so a child with kStays still travels with it:
// colpreview moves down because Frame4 does. Names must be unique, since controlDescription
// returns the first match, and a parent must be spelled exactly as in its own entry, or placedIn
// aborts when it climbs through it. The Game View starts at kClientHeight, where the file panel
// ends, so the two do not overlap.
constexpr ControlDescription kControls[] = {
    // The frame list's group: with more room the list and the name field
    // take it (with less, the list gives it), and the controls right of the
    // list move along.
    {"frmframes", Group, "Frame List", {135, 225, 4845, 3495}, kArial, kWidens | kGrowsTaller, ""},
    {"lstframes",
     FrameList,
     "",
     {90, 270, 2790, 2580},
     kArial,
     kWidens | kGrowsTaller,
     "frmframes"},
    {"txtNamestring",
     TextBox,
     "Text1",
     {90, 2970, 2805, 375},
     FontRole::NameField,
     kMovesDown | kWidens,
     "frmframes"},
    {"Label4",
     Label,
     "Time",
     {3015, 315, 600, 200},
     kPlain,
     kRightOfList,
     "frmframes",
     TextAlign::Left,
     Sizing::NaturalSize},
    {"txttime", TextBox, "Text1", {3015, 540, 465, 285}, kPlain, kRightOfList, "frmframes"},
    {"cmdAddframe", Button, "Add", {4005, 315, 690, 375}, kArial, kRightOfList, "frmframes"},
    {"cmdcopy", Button, "Copy", {4005, 675, 690, 375}, kArial, kRightOfList, "frmframes"},
    {"Command1", Button, "Del", {4005, 1080, 690, 375}, kArial, kRightOfList, "frmframes"},
    {"Line6", Line, "", lineBox(2970, 1800, 4725, 1800), kPlain, kBesideListBottom, "frmframes"},
    {"Label5",
     Label,
     "Generate Effects",
     {3015, 1845, 1700, 200},
     kPlain,
     kBesideListBottom,
     "frmframes",
     TextAlign::Left,
     Sizing::NaturalSize},
    {"Combo1",
     DropDownList,
     "",
     {3015, 2115, 1725, 2400},
     kPlain,
     kBesideListBottom,
     "frmframes",
     TextAlign::Left,
     Sizing::NaturalHeight},
    {"fxlabel",
     Label,
     "FX Value",
     {3015, 2655, 1050, 200},
     kPlain,
     kBesideListBottom,
     "frmframes",
     TextAlign::Left,
     Sizing::NaturalSize},
    {"fxvalue", TextBox, "Text1", {4095, 2565, 555, 330}, kPlain, kBesideListBottom, "frmframes"},
    {"fxapply", Button, "Apply", {4050, 3015, 690, 375}, kArial, kBesideListBottom, "frmframes"},

    // Below the frame list, the palette and the preview move down with
    // more room, and up with less.
    {"picolor_0", ColourBox, "", paletteBox(0), kPlain, kMovesDown, ""},
    {"picolor_1", ColourBox, "", paletteBox(1), kPlain, kMovesDown, ""},
    {"picolor_2", ColourBox, "", paletteBox(2), kPlain, kMovesDown, ""},
    {"picolor_3", ColourBox, "", paletteBox(3), kPlain, kMovesDown, ""},
    {"picolor_4", ColourBox, "", paletteBox(4), kPlain, kMovesDown, ""},
    {"picolor_5", ColourBox, "", paletteBox(5), kPlain, kMovesDown, ""},
    {"picolor_6", ColourBox, "", paletteBox(6), kPlain, kMovesDown, ""},
    {"picolor_7", ColourBox, "", paletteBox(7), kPlain, kMovesDown, ""},
    {"Frame4", Group, "Colour", {1485, 3735, 870, 735}, kArial, kMovesDown, ""},
    {"colpreview", ColourBox, "", {45, 225, 735, 420}, kPlain, kStays, "Frame4"},

    {"Frame1", Area, "", {180, 4410, 4830, 1545}, kPlain, kMovesDown, ""},
    {"Line2", Line, "", lineBox(0, 225, 4725, 225), kPlain, kStays, "Frame1"},
    {"Line3", Line, "", lineBox(4725, 225, 4725, 1350), kPlain, kStays, "Frame1"},
    {"Line4", Line, "", lineBox(0, 1350, 4725, 1350), kPlain, kStays, "Frame1"},
    {"Line5", Line, "", lineBox(0, 225, 0, 1350), kPlain, kStays, "Frame1"},
    // The scoreboard picture shows through a clip a little smaller than it.
    {"Frame2", Area, "", {45, 225, 4695, 1140}, kPlain, kStays, "Frame1"},
    {"Picture1", Picture, "", {-90, -45, 5145, 1770}, kPlain, kStays, "Frame2"},
    {"lblPreview",
     Label,
     "PREVIEW",
     {3690, 135, 960, 285},
     kArial,
     kStays,
     "Picture1",
     TextAlign::Centre},
    {"cmdplay", Button, "Play", {3690, 765, 960, 285}, kArial, kStays, "Picture1"},

    // The Game View, under it all while shown: it widens with the window.
    {"fraGameView",
     Group,
     "Game View",
     {135, kClientHeight, 4845, kGameViewHeight - 60},
     kArial,
     kMovesDown | kWidens,
     ""},
    {"lblGamePlace",
     Label,
     "Place",
     {120, 300, 500, 200},
     kPlain,
     kStays,
     "fraGameView",
     TextAlign::Left,
     Sizing::NaturalSize},
    {"cboGamePlace",
     DropDownList,
     "",
     {660, 255, 1575, 1500},
     kPlain,
     kStays,
     "fraGameView",
     TextAlign::Left,
     Sizing::NaturalHeight},
    {"lblGameZoom",
     Label,
     "Zoom",
     {2415, 300, 500, 200},
     kPlain,
     kStays,
     "fraGameView",
     TextAlign::Left,
     Sizing::NaturalSize},
    {"cboGameZoom",
     DropDownList,
     "",
     {2955, 255, 765, 1200},
     kPlain,
     kStays,
     "fraGameView",
     TextAlign::Left,
     Sizing::NaturalHeight},
    {"picGameView", GamePicture, "", {120, 660, 4605, 1110}, kPlain, kWidens, "fraGameView"},
    {"lblGameGlyphs", Label, "", {120, 1815, 4605, 255}, kPlain, kWidens, "fraGameView"},

    // The file panel, right of it all, shown while the window is wide.
    {"filePanel", Area, "", {5130, 0, kWideWidth - 5130, kClientHeight}, kPlain, kMovesRight, ""},
    {"Line1", Line, "", lineBox(0, 45, 0, 5940), kPlain, kStays, "filePanel"},
    {"Label3",
     Label,
     "File Load and Save",
     {180, 135, 4920, 285},
     FontRole::Heading,
     kStays,
     "filePanel",
     TextAlign::Centre},
    {"File1", ListBox, "", {180, 495, 2490, 2430}, kPlain, kStays, "filePanel"},
    {"Dir1", ListBox, "", {2760, 495, 2325, 2790}, kPlain, kStays, "filePanel"},
    {"Drive1",
     DropDownList,
     "",
     {180, 3060, 2490, 2400},
     kPlain,
     kStays,
     "filePanel",
     TextAlign::Left,
     Sizing::NaturalHeight},
    {"Label2",
     Label,
     "Path to File",
     {135, 3555, 975, 255},
     kArial,
     kStays,
     "filePanel",
     TextAlign::Right},
    {"Label1",
     Label,
     "Filename",
     {150, 3960, 975, 255},
     kArial,
     kStays,
     "filePanel",
     TextAlign::Right},
    {"txtpath", TextBox, "", {1260, 3510, 3855, 285}, kPlain, kStays, "filePanel"},
    {"txtfilename", TextBox, "", {1260, 3915, 3855, 285}, kPlain, kStays, "filePanel"},
    {"cmdcancel", Button, "Cancel", {2790, 4320, 1095, 375}, kArial, kStays, "filePanel"},
    {"cmdopen", Button, "Open", {3990, 4320, 1095, 375}, kArial, kStays, "filePanel"},
};

// The controls that take the keyboard focus; the palette's boxes are the
// elements of one control array.
constexpr std::pair<std::string_view, Control> kFocusControls[] = {
    {"Picture1", Control::Picture1},
    {"txtNamestring", Control::txtNamestring},
    {"txttime", Control::txttime},
    {"lstframes", Control::lstframes},
    {"cmdAddframe", Control::cmdAddframe},
    {"cmdcopy", Control::cmdcopy},
    {"Command1", Control::Command1},
    {"Combo1", Control::Combo1},
    {"fxvalue", Control::fxvalue},
    {"fxapply", Control::fxapply},
    {"picolor", Control::picolor},
    {"cmdplay", Control::cmdplay},
    {"txtpath", Control::txtpath},
    {"txtfilename", Control::txtfilename},
    {"File1", Control::File1},
    {"Dir1", Control::Dir1},
    {"Drive1", Control::Drive1},
    {"cmdopen", Control::cmdopen},
    {"cmdcancel", Control::cmdcancel},
    {"cboGamePlace", Control::cboGamePlace},
    {"cboGameZoom", Control::cboGameZoom},
};

// The names tie the titles to their lines: kMenuLines repeats them in its first field. No two
// titles share an access key (F, E, W, O, H).
constexpr MenuTitle kMenuTitles[] = {
    {"mnufile", "&File"},       {"mnuedit", "&Edit"}, {"mnuview", "Vie&w"},
    {"mnuoptions", "&Options"}, {"mnuhelp", "&Help"},
};

// The letter must be upper case, because KeyChord::text() shows it unchanged: ctrl('N') reads
// "Ctrl+N".
constexpr KeyChord ctrl(char key) {
    return {key, true, false};
}
constexpr KeyChord ctrlShift(char key) {
    return {key, true, true};
}

using enum MenuLine;
using Window = MainWindow;
using State = MainWindowState;

// Fields go by position, so a nullptr or {} holds the place of one that is skipped before a later
// one. Names and handlers do not always pair up: mnufilesave runs mnufilesavedirect_Click, while
// mnufilesave_Click belongs to mnufilesaveas. An entry may have two shortcuts, as Redo has Ctrl+Y
// and Ctrl+Shift+Z.
constexpr MenuDescription kMenuLines[] = {
    {"mnufile", Entry, "mnufilenew", "&New", {ctrl('N')}, {}, &Window::mnufilenew_Click},
    {"mnufile", Entry, "mnuclearlist", "&Clear List", {}, {}, &Window::mnuclearlist_Click},
    {"mnufile",
     Entry,
     "mnufileload",
     "&Load Frameset",
     {ctrl('O')},
     {},
     &Window::mnufileload_Click},
    {"mnufile",
     Entry,
     "mnufilesave",
     "&Save Frameset",
     {ctrl('S')},
     {},
     &Window::mnufilesavedirect_Click},
    {"mnufile",
     Entry,
     "mnufilesaveas",
     "Save Frameset &As\u2026",
     {ctrlShift('S')},
     {},
     &Window::mnufilesave_Click},
    {"mnufile",
     Entry,
     "mnufileexport",
     "&Export Script",
     {ctrl('E')},
     {},
     &Window::mnufileexport_Click},
    {"mnufile",
     Entry,
     "mnuimportscript",
     "&Import Script\u2026",
     {ctrl('I')},
     {},
     &Window::mnuimportscript_Click},
    {"mnufile", Recent, "mnurecent", "&Recent Framesets"},
    {"mnufile", Separator, {}, {}},
    {"mnufile",
     Entry,
     "mnuexportanimation",
     "Export Ani&mation\u2026",
     {},
     {},
     &Window::mnuexportanimation_Click,
     nullptr,
     nullptr,
     true},
    {"mnufile", Separator, {}, {}},
    {"mnufile", Entry, "mnuexit", "E&xit", {ctrl('Q')}, {}, &Window::mnuexit_Click},

    {"mnuedit",
     Entry,
     "mnuundo",
     "&Undo",
     {ctrl('Z')},
     {},
     &Window::mnuundo_Click,
     nullptr,
     &Window::undoMenuText},
    {"mnuedit",
     Entry,
     "mnuredo",
     "&Redo",
     {ctrl('Y'), ctrlShift('Z')},
     {},
     &Window::mnuredo_Click,
     nullptr,
     &Window::redoMenuText},
    {"mnuedit", Separator, {}, {}},
    {"mnuedit",
     Entry,
     "mnudeleteselected",
     "&Delete Selected Frames",
     {},
     "Del",
     &Window::mnudeleteselected_Click},

    {"mnuview",
     Entry,
     "mnugameview",
     "&Game View",
     {},
     {},
     &Window::mnugameview_Click,
     &State::gameViewShown},

    {"mnuoptions", Entry, "mnuchangebind", "Change &Bind", {}, {}, &Window::mnuchangebind_Click},
    {"mnuoptions",
     Entry,
     "mnugamefolder",
     "Game &Folder\u2026",
     {},
     {},
     &Window::mnugamefolder_Click},
    {"mnuoptions",
     Entry,
     "mnushowcodes",
     "Show &Colour Codes",
     {},
     {},
     &Window::mnushowcodes_Click,
     &State::showColourCodes},
    {"mnuoptions",
     Entry,
     "mnuloop",
     "&Loop Preview",
     {},
     {},
     &Window::mnuloop_Click,
     &State::loopPreview},
    {"mnuoptions", Games, "mnugame", "&Game"},

    {"mnuhelp",
     Entry,
     "mnuguide",
     "&Quick Guide",
     {KeyChord{KeyChord::kF1}},
     {},
     &Window::mnuguide_Click},
    {"mnuhelp", Entry, "mnuabout", "&About Glyphane", {}, {}, &Window::mnuabout_Click},
};

}  // namespace

std::span<const ControlDescription> windowControls() {
    return kControls;
}

// Compares whole names, case included. The empty name matches no entry, so the client area cannot
// be looked up and asking for it aborts.
const ControlDescription& controlDescription(std::string_view name) {
    for (const ControlDescription& control : kControls) {
        if (control.name == name)
            return control;
    }
    std::abort();
}

// Takes one level only: childrenOf("Frame2") gives Picture1, but not cmdplay, which Picture1
// holds. An unknown name gives an empty list instead of stopping the program. The pointers lead
// into the table and are not the caller's to free.
std::vector<const ControlDescription*> childrenOf(std::string_view parent) {
    std::vector<const ControlDescription*> children;
    for (const ControlDescription& control : kControls) {
        if (control.parent == parent)
            children.push_back(&control);
    }
    return children;
}

// Works on a copy and adds one parent's offset per step; a control already held by the ancestor
// comes back unchanged. For cmdplay in the client area, left 3690 becomes 3600 after Picture1,
// 3645 after Frame2 and 3825 after Frame1, while top 765 becomes 720, 945 and 5355.
ControlDescription placedIn(std::string_view name, std::string_view ancestor) {
    ControlDescription placed = controlDescription(name);
    // The ancestor must lie above the control; otherwise the climb reaches the empty parent and
    // controlDescription aborts.
    while (placed.parent != ancestor) {
        const ControlDescription& parent = controlDescription(placed.parent);
        placed.box.left += parent.box.left;
        placed.box.top += parent.box.top;
        // A parent's growth is masked out, as it does not resize the child: fxapply takes neither
        // kWidens nor kGrowsTaller from frmframes. Moves add to the child's own, so cmdplay, which
        // stays put in its parent, gets kMovesDown from Frame1.
        placed.follow |= parent.follow & (kMovesRight | kMovesDown);
        placed.parent = parent.parent;
    }
    return placed;
}

// A name without an underscore is looked up whole, since substr then runs to the end. A new
// focusable control with an underscore in its name would be cut like a palette box. An unknown
// name is no error here, unlike in controlDescription.
Control focusControlOf(std::string_view name) {
    // An element of a control array ("picolor_3") is named by the array.
    const std::string_view control = name.substr(0, name.find('_'));
    for (const auto& [focusName, focus] : kFocusControls) {
        if (focusName == control)
            return focus;
    }
    return Control::None;
}

// Expects a chord that holds a key: with key 0 the result would end in a NUL character, so test
// the chord first.
std::string KeyChord::text() const {
    std::string text = control ? "Ctrl+" : "";
    if (shift)
        text += "Shift+";
    // kF1 is stored as the character 1, which cannot be shown, so its name is written out.
    return key == kF1 ? text + "F1" : text + key;
}

std::span<const MenuTitle> menuTitles() {
    return kMenuTitles;
}

// Separators have an empty name and caption, and Recent and Games lines have no handler, so look
// at `line` before using those fields.
std::span<const MenuDescription> menuLines() {
    return kMenuLines;
}

// Where an entry has a words function, its result replaces the table's caption, so the "&Undo" and
// "&Redo" in kMenuLines are not what this returns.
std::string menuCaption(const MenuDescription& entry, const MainWindow& core) {
    // The parentheses round core.*entry.words are needed: a call binds tighter than .*, so the
    // member must be picked before it is called.
    if (entry.words)
        return "&" + (core.*entry.words)();
    return std::string(entry.caption);
}

}  // namespace gly
