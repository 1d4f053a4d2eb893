/*
 * Gives the program's windows their icon and registers their window classes, both through the
 * handle of the running executable.
 */
#include "app/win32/window_style.h"

#include <utility>

namespace gly::win32 {

void showProgramIcon(HWND window) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const auto& [kind, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        const int side = GetSystemMetrics(metric);
        // LR_SHARED leaves the icon owned by the system, so nothing here destroys it once the
        // window has the handle.
        const HANDLE icon =
            LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, side, side, LR_SHARED);
        SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

const wchar_t* windowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background,
                           const wchar_t* cursor, UINT style) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW made{};
    // A name already registered keeps its first settings; the other arguments then have no effect.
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

}  // namespace gly::win32
