#pragma once
// A box that shows one colour and reports clicks (BN_CLICKED) to its
// parent: a palette box (picolor) or the colour preview (colpreview). One
// that has the keyboard focus (a palette box, by Tab) shows it, and the
// space bar clicks it.

#include <windows.h>

#include "name/palette.h"

namespace gly::win32 {

// The boxes' window class.
const wchar_t* colourBoxClass();
void showBoxColour(HWND box, Rgb colour);

}  // namespace gly::win32
