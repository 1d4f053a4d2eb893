/*
 * Joins the core's texts and twips to Win32 windows. Texts pass through the conversions to UTF-16
 * on their way into controls, and control texts are read back before writing so that equal ones
 * are left alone. Child controls get their pixel positions from a Scale and their font from the
 * caller; Fonts makes a set of fonts for one DPI and deletes them with itself.
 */
#include "app/win32/win32_edge.h"

#include <algorithm>
#include <utility>

#include "app/access_keys.h"
#include "files/platform.h"
#include "name/charset.h"

namespace gly::win32 {
namespace {

HFONT makeFont(const wchar_t* face, double points, bool bold, UINT dpi,
               DWORD quality = CLEARTYPE_QUALITY) {
    // A negative height asks for the height of the characters, without the internal leading. Half
    // a pixel is added to round: 11.25 points at 144 DPI are 22.5 pixels, which gives -23.
    const int height = -static_cast<int>(points * dpi / 72.0 + 0.5);
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                       DEFAULT_PITCH | FF_SWISS, face);
}

// With MB_ERR_INVALID_CHARS a bad sequence gives 0 instead of a replacement character. A length of
// 0 also gives 0, so empty text needs its own test.
bool validUtf8(const std::string& text) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                               static_cast<int>(text.size()), nullptr, 0) > 0 ||
           text.empty();
}

}  // namespace

std::wstring wideOfName(const std::string& bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(static_cast<wchar_t>(unicodeOfByte(static_cast<unsigned char>(byte))));
    return text;
}

std::wstring buttonCaption(const std::string& caption) {
    return wideOfName(withAccessKey(caption));
}

std::string nameOfWide(const std::wstring& text) {
    std::string bytes;
    // Each UTF-16 unit is looked up alone, so a character stored as a surrogate pair is tried as
    // two halves.
    for (const wchar_t c : text) {
        if (const auto byte = byteOfUnicode(static_cast<char32_t>(c)))
            bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::optional<unsigned char> byteOfWide(wchar_t c) {
    return byteOfUnicode(static_cast<char32_t>(c));
}

std::wstring wideOfFileText(const std::string& text) {
    return wideOf(text);
}

std::string fileTextOfWide(const std::wstring& text) {
    return utf8Of(text);
}

std::wstring wideOfMessage(const std::string& text) {
    // The strict test comes first because a name's 8-bit letters rarely form valid UTF-8, while
    // plain ASCII reads the same either way.
    const std::wstring wide = validUtf8(text) ? wideOf(text) : wideOfName(text);
    std::wstring shown;
    for (size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == L'\r') {
            shown += L"\r\n";
            // The CR has already written the whole break, so its LF is passed over; "\n\r" still
            // counts as two breaks.
            if (i + 1 < wide.size() && wide[i + 1] == L'\n')
                ++i;
        } else if (wide[i] == L'\n') {
            shown += L"\r\n";
        } else {
            shown += wide[i];
        }
    }
    return shown;
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Cuts the text to the count really copied, as GetWindowTextLengthW may report more than there
    // is.
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void showText(HWND window, const std::wstring& text) {
    if (windowText(window) != text)
        SetWindowTextW(window, text.c_str());
}

void showFieldText(HWND box, const std::wstring& text) {
    const std::wstring shown = windowText(box);
    if (shown == text)
        return;
    // Receives the end of the selection. It must be read before SetWindowTextW, which resets it.
    DWORD caret = 0;
    SendMessageW(box, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const auto fromEnd = static_cast<long long>(shown.size()) - caret;
    SetWindowTextW(box, text.c_str());
    if (GetFocus() == box) {
        // Both limits keep the place inside the new text: with 5 characters after the caret and
        // only 3 in the new text, it becomes 0 rather than -2.
        const auto place = static_cast<WPARAM>(
            std::max(0LL, static_cast<long long>(text.size()) - std::max(0LL, fromEnd)));
        SendMessageW(box, EM_SETSEL, place, static_cast<LPARAM>(place));
    }
}

void showProgramIcon(HWND window) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // The big and the small icon are loaded each at its own system size, so neither is stretched
    // from the other.
    for (const auto& [kind, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        const int side = GetSystemMetrics(metric);
        // LR_SHARED leaves the icon to the system, so nobody here destroys it and repeated calls
        // get the same handle.
        const HANDLE icon =
            LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, side, side, LR_SHARED);
        SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

const wchar_t* windowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background,
                           const wchar_t* cursor, UINT style) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW made{};
    // A name already registered keeps the procedure, brush, cursor and style of its first call;
    // those of later calls are ignored.
    if (!GetClassInfoW(instance, name, &made)) {
        made.style = style;
        made.lpfnWndProc = procedure;
        made.hInstance = instance;
        made.hCursor = LoadCursor(nullptr, cursor);
        made.hbrBackground = background;
        made.lpszClassName = name;
        RegisterClassW(&made);
    }
    return name;
}

UINT dpiOf(HWND window) {
    // GetDpiForWindow gives 0 for an invalid window; the default of 96 then keeps Scale from
    // dividing by zero in twips().
    const UINT dpi = GetDpiForWindow(window);
    return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

// Each call makes a new font, which the caller must delete, as Fonts does with its own.
HFONT makeNameCellFont(UINT dpi, bool smooth) {
    return makeFont(L"Copperplate Gothic Light", 11.25, true, dpi,
                    smooth ? CLEARTYPE_QUALITY : NONANTIALIASED_QUALITY);
}

Fonts::Fonts(UINT dpi)
    : arial(makeFont(L"Arial", 8.25, true, dpi)),
      plain(makeFont(L"Arial", 8.25, false, dpi)),
      nameField(makeFont(L"Copperplate Gothic Light", 9.75, true, dpi)),
      nameCell(makeNameCellFont(dpi, true)),
      heading(makeFont(L"Arial", 12, true, dpi)) {}

// Controls do not own a font given by WM_SETFONT, so this object must outlive the controls that
// use its fonts.
Fonts::~Fonts() {
    for (HFONT font : {arial, plain, nameField, nameCell, heading}) DeleteObject(font);
}

HWND makeChild(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style, int id,
               const Scale& scale, int left, int top, int width, int height, HFONT font,
               DWORD exStyle) {
    // For a child window the menu argument carries the control's id, widened through INT_PTR to
    // the size of a handle.
    HWND child = CreateWindowExW(
        exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, scale.pixels(left),
        scale.pixels(top), scale.pixels(width), scale.pixels(height), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // FALSE asks for no immediate redraw. Without a font the control keeps its class's default
    // one.
    if (font)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// Each value is rounded by itself: at 96 DPI a pixel is 15 twips, so a left of 100 becomes 7
// pixels. Stacking order and activation stay as they are.
void placeAt(HWND control, const Scale& scale, int left, int top, int width, int height) {
    SetWindowPos(control, nullptr, scale.pixels(left), scale.pixels(top), scale.pixels(width),
                 scale.pixels(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace gly::win32
