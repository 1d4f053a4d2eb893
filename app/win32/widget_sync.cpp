/*
 * Reads a control's present value first and writes only a different one, with extra care for the
 * caret of the focused text box.
 */
#include "app/win32/widget_sync.h"

#include <algorithm>

namespace gly::win32 {

std::wstring windowText(HWND window) {
    // One place more for the closing null, which GetWindowTextW writes but leaves out of the count
    // that trims the text.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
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
    DWORD caret = 0;
    SendMessageW(box, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    // Shown "abxc" with the caret after x gives 1; if the core's text is "abc", the caret goes to
    // 3 - 1 = 2.
    const auto fromEnd = static_cast<long long>(shown.size()) - caret;
    SetWindowTextW(box, text.c_str());
    if (GetFocus() == box) {
        const auto place = static_cast<WPARAM>(
            std::max(0LL, static_cast<long long>(text.size()) - std::max(0LL, fromEnd)));
        SendMessageW(box, EM_SETSEL, place, static_cast<LPARAM>(place));
    }
}

void showSelection(HWND list, int index) {
    if (SendMessageW(list, CB_GETCURSEL, 0, 0) != index)
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace gly::win32
