#pragma once
// What every part of the Win32 view shares: the conversions between the
// core's texts and UTF-16, positions in twips, the window's fonts, and the
// child controls made at those positions.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace gly::win32 {

// Names are 8-bit texts (Windows-1252) in the core.
std::wstring wideOfName(const std::string& bytes);
// Characters that have no 8-bit code are left out.
std::string nameOfWide(const std::wstring& text);
// The 8-bit code of a typed character, if it has one.
std::optional<unsigned char> byteOfWide(wchar_t c);
// File and folder names are UTF-8 texts in the core.
std::wstring wideOfFileText(const std::string& text);
std::string fileTextOfWide(const std::wstring& text);
// A message may hold names and file names: UTF-8 where it is valid UTF-8,
// else 8-bit; lone CRs become line breaks.
std::wstring wideOfMessage(const std::string& text);

// A button's caption with its access key marked.
std::wstring buttonCaption(const std::string& caption);

std::wstring windowText(HWND window);
// Sets the text only when it differs, so that a box keeps its cursor.
void showText(HWND window, const std::wstring& text);
// A text box's text as showText sets it; while the user types in the box,
// a key the core did not take leaves the caret where it was before the key
// (its place counted from the end).
void showFieldText(HWND box, const std::wstring& text);
// The window shows the program's icon, in its caption and the task bar.
void showProgramIcon(HWND window);

// A colour of the core (0xRRGGBB) as GDI takes it.
constexpr COLORREF colorOf(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Registers the program's window class `name` once; gives the name, for
// CreateWindowExW.
const wchar_t* windowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr,
                           const wchar_t* cursor = IDC_ARROW, UINT style = 0);

// Twips to pixels at the window's DPI (1440 twips an inch).
class Scale {
  public:
    explicit Scale(UINT dpi = USER_DEFAULT_SCREEN_DPI) : dpi_(dpi) {}
    int pixels(int twips) const { return MulDiv(twips, static_cast<int>(dpi_), 1440); }
    int twips(int pixels) const { return MulDiv(pixels, 1440, static_cast<int>(dpi_)); }
    UINT dpi() const { return dpi_; }

  private:
    UINT dpi_;
};

// The DPI the window is shown at.
UINT dpiOf(HWND window);

// The font of the name's cells (Copperplate Gothic Light 11.25 point bold)
// at a DPI; unsmoothed for pictures that hold only the palette's colours.
HFONT makeNameCellFont(UINT dpi, bool smooth);

// The window's fonts at a DPI: Arial 8.25 point bold, a plain 8.25 point
// font, the name fonts (Copperplate Gothic Light bold) and Arial 12 bold.
struct Fonts {
    explicit Fonts(UINT dpi);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    HFONT arial, plain, nameField, nameCell, heading;
};

// A child control of a class at a position and size in twips.
HWND makeChild(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style, int id,
               const Scale& scale, int left, int top, int width, int height, HFONT font,
               DWORD exStyle = 0);

// Moves a control to a position and size in twips.
void placeAt(HWND control, const Scale& scale, int left, int top, int width, int height);

}  // namespace gly::win32
