#pragma once
// The ids of the window's controls and menu entries, by which Windows
// reports what the user did to them, and the core's name for each.

#include <string_view>

namespace gly::win32 {

enum ViewId {
    kFirstMenuLine = 100,  // the menus' lines, in the order of menuLines()
    kFirstGame = 150,      // Options > Game, one id per game in the core's order
    kFirstRecent = 170,    // File > Recent Framesets, newest first
    kFrameList = 200,
    kNameField,
    kTimeField,
    kAdd,
    kCopy,
    kDelete,
    kEffects,
    kFxValue,
    kApply,
    kPicture = 250,
    kPlay,
    kGamePlace = 270,  // the Game View: its place and zoom selectors and its picture
    kGameZoom,
    kGamePicture,
    kFirstPaletteBox = 300,  // the palette's boxes, picolor_0 to picolor_7
    kFirstFilePanelPart = 400,
    kStatusBar = 500,
};

// The id of the control the core calls `name` ("txtNamestring", a
// control array's element "picolor_3"); 0 for one that reports nothing.
int controlIdOf(std::string_view name);

// The id of the menu entry or control the core calls `name`
// ("mnufilesave", "mnurecent", "cmdAddframe"); 0 for none.
int commandIdOf(std::string_view name);

}  // namespace gly::win32
