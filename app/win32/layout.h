#pragma once
// Placing the window's controls at their places in twips (1440 an inch, at
// the window's DPI), the window's fonts, and the controls made from the
// core's description of the window (app/window_description.h), kept in
// place as the window grows, shrinks, scrolls or changes its DPI.

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_description.h"

namespace gly::win32 {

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

// The window's controls with their places in twips, placed again when the
// room or the DPI changes. Each control lies in the client area: a control
// the description puts inside another lies at its parents' offsets added
// up (placedIn).
class Layout {
  public:
    explicit Layout(HWND window);
    const Scale& scale() const { return scale_; }
    const Fonts& fonts() const { return *fonts_; }
    HWND window() const { return window_; }
    HFONT font(FontRole role) const;

    // Makes the control the description tells of as the standard control
    // of its kind, with its caption and font, at its place; it follows the
    // room as the description says. A control that takes the keyboard focus
    // is a tab stop.
    HWND add(const ControlDescription& control, int id);
    // The same as a window of the program's own class, with its own styles.
    HWND add(const ControlDescription& control, int id, const wchar_t* className, DWORD style,
             DWORD exStyle);
    // The control made for the description named `name`; nullptr for none.
    HWND control(std::string_view name) const;
    // The controls made for `name` and, for a control array, its elements
    // ("picolor" gives the eight boxes "picolor_0" to "picolor_7").
    std::vector<HWND> controlsOf(std::string_view name) const;
    // Places every control again at this DPI, with fonts made for it.
    void rescale(UINT dpi);

    // How many controls were added so far, to name those added after.
    size_t count() const { return placed_.size(); }
    // The room beyond the window's own size, in pixels (less than none where
    // the screen is short), and how far the content is scrolled up; places
    // every control again. Whether either changed.
    bool setRoom(SIZE room, int scrolled);
    SIZE room() const { return room_; }
    int scrolled() const { return scrolled_; }
    // Shows or hides the controls added from the `first`th to before the `end`th.
    void show(size_t first, size_t end, bool shown) const;

  private:
    struct Placed {
        std::string_view name;
        HWND control;
        TwipsBox box;
        FontRole font;
        bool hasText;
        bool line;
        unsigned follow;
    };
    void place(const Placed& placed) const;

    HWND window_;
    Scale scale_;
    std::unique_ptr<Fonts> fonts_;
    std::vector<Placed> placed_;
    SIZE room_{0, 0};
    int scrolled_ = 0;
};

}  // namespace gly::win32
