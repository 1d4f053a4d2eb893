#pragma once
// Copies core values into the window's controls only where they differ: a
// control whose value is unchanged is left alone (a text box keeps its
// cursor).

#include <windows.h>

#include <cstdint>
#include <string>

namespace gly::win32 {

// A colour of the core (0xRRGGBB) as GDI takes it.
constexpr COLORREF colorOf(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::wstring windowText(HWND window);
// Sets the text only when it differs, so that a box keeps its cursor.
void showText(HWND window, const std::wstring& text);
// A text box's text as showText sets it; while the user types in the box,
// a key the core did not take leaves the caret where it was before the key
// (its place counted from the end).
void showFieldText(HWND box, const std::wstring& text);
// Selects a drop-down list's entry `index` unless it is selected already.
void showSelection(HWND list, int index);

}  // namespace gly::win32
