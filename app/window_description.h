#pragma once
// The main window written down once: every control with its place, caption
// and font, and every menu entry with its access key, shortcuts and
// handler. Both views make their widgets by walking these tables, so the
// two windows cannot drift apart.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/follow.h"
#include "name/cell_layout.h"

namespace gly {

class MainWindow;
struct MainWindowState;
enum class Control;  // the controls that can hold the keyboard focus (window_state.h)

// What a control is; each view makes its own kind of widget for each.
enum class ControlKind {
    Area,          // holds other controls, without a border
    Group,         // a frame with a caption round the controls it holds
    Label,         // text the user cannot change
    TextBox,       // a one-line text field
    Button,        // a push button
    DropDownList,  // a closed list that drops down to choose from
    FrameList,     // the frame list, drawn row by row
    ListBox,       // a plain list of texts
    Line,          // a black line one pixel wide; its box has no width or no height
    ColourBox,     // a box filled with one colour
    Picture,       // the scoreboard picture with the editor's cells on it
    GamePicture,   // the Game View's picture, copied from the core's pixels
};

// The font a control's text is drawn in.
enum class FontRole {
    Plain,      // controls that name no font: a plain 8.25 point sans serif
    Arial,      // Arial 8.25 point bold
    Heading,    // Arial 12 point bold
    NameField,  // the name font at 9.75 points
};

// Where a control's text lies in its box.
enum class TextAlign { Left, Centre, Right };

// How much of its box a control takes. A label or a drop-down list may
// take the size its text asks for; the box still says where it starts, and
// bounds it where a view cannot ask.
enum class Sizing {
    Box,            // the box as given
    NaturalSize,    // its text's size at the box's top left
    NaturalHeight,  // the box's width and its font's height
};

struct ControlDescription {
    std::string_view name;  // the core's name for it
    ControlKind kind;
    std::string_view caption;
    TwipsBox box;  // inside its parent
    FontRole font;
    unsigned follow;          // how it follows a larger or smaller window, inside its parent
    std::string_view parent;  // empty: the client area
    TextAlign align = TextAlign::Left;
    Sizing sizing = Sizing::Box;
};

// Every control of the window, each after the parent that holds it.
std::span<const ControlDescription> windowControls();

// The control the core calls `name`; the program stops on a name the
// table lacks, a fault of the caller.
const ControlDescription& controlDescription(std::string_view name);

// The controls `parent` holds directly, in table order.
std::vector<const ControlDescription*> childrenOf(std::string_view parent);

// The control as `ancestor` (the client area when empty) would hold it
// directly, for a view whose widgets do not nest as the description's do:
// its box moved by the boxes of the parents between, and a parent's moves
// taken along (a child of a control that moves right moves right too).
ControlDescription placedIn(std::string_view name, std::string_view ancestor = {});

// The focus's name for the control the core calls `name`: each palette box
// ("picolor_3") stands for the palette; Control::None for a control that
// never takes the keyboard focus.
Control focusControlOf(std::string_view name);

// A key with the keys held with it, as a menu entry's shortcut.
struct KeyChord {
    enum Key : char { kF1 = 1 };
    char key = 0;  // an upper-case letter, or kF1; 0 for none
    bool control = false;
    bool shift = false;

    // "Ctrl+Shift+S", "F1": the text a menu shows beside its entry.
    std::string text() const;
    constexpr explicit operator bool() const { return key != 0; }
};

// What a menu's line is.
enum class MenuLine {
    Entry,      // runs its handler
    Separator,  // a line between entries (never two together)
    Recent,     // the Recent Framesets submenu, filled from the core's list
    Games,      // the Game submenu, one checked entry per game the core knows
};

struct MenuDescription {
    std::string_view menu;  // the core's name for the menu it lies in
    MenuLine line;
    std::string_view name;     // the core's name for the entry, which greys it
    std::string_view caption;  // with '&' before its access key
    KeyChord keys[2] = {};     // its shortcuts
    // A key the entry shows beside its caption without taking it from the
    // focused control (Delete belongs to the list).
    std::string_view shownKey = {};
    void (MainWindow::*handler)() = nullptr;
    // Where its check mark is read from; none for an entry without one.
    bool MainWindowState::*checked = nullptr;
    // The core's words for it when they change as the user works (Undo and
    // Redo name the step they take); its access key is its first letter.
    std::string (MainWindow::*words)() const = nullptr;
    // Offered only while the window can write animated pictures.
    bool needsAnimation = false;
};

// The menu bar's menus, left to right: the core's name and the caption.
struct MenuTitle {
    std::string_view name;
    std::string_view caption;
};
std::span<const MenuTitle> menuTitles();

// The lines of all menus, menu by menu in the order of menuTitles().
std::span<const MenuDescription> menuLines();

// The caption an entry shows now: its own, or the core's words for it with
// their first letter as the access key.
std::string menuCaption(const MenuDescription& entry, const MainWindow& core);

}  // namespace gly
