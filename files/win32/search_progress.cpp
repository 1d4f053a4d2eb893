/*
 * Runs a background search and, if it outlasts the quiet time, shows a progress window with a
 * Cancel button while a modal loop handles messages. The window's user data points to a
 * ProgressWindow on run's stack, through which the window procedure reaches the search. Timer
 * ticks refresh the texts until the search has finished, which sets done; cancelling only asks the
 * search to stop, and a later tick sees the end.
 */
#include "files/win32/search_progress.h"

#include "app/main_window.h"
#include "app/win32/dialogs.h"
#include "app/win32/layout.h"
#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "app/win32/window_style.h"

namespace gly::win32 {
namespace {

// The window sets just this one timer, so the procedure does not check the id.
constexpr UINT_PTR kPollTimer = 1;

struct ProgressWindow {
    BackgroundSearch* search = nullptr;
    HWND count = nullptr;
    HWND folder = nullptr;
    bool done = false;

    void poll() {
        if (search->finished()) {
            done = true;
            return;
        }
        showText(count, wideOfName(search->foldersSearchedText()));
        showText(folder, wideOfFileText(search->currentFolderText()));
    }

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
        // Null until run sets it after creating the controls; messages before that get the default
        // handling.
        auto* shown = reinterpret_cast<ProgressWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (shown && message == WM_TIMER) {
            shown->poll();
            return 0;
        }
        const bool cancelled =
            (message == WM_COMMAND && LOWORD(w) == IDCANCEL) || message == WM_CLOSE;
        // Returning 0 keeps WM_CLOSE from destroying the window here, since polling still uses its
        // controls until done is set.
        if (shown && cancelled) {
            shown->search->cancel();
            return 0;
        }
        return DefWindowProcW(window, message, w, l);
    }
};

const wchar_t* progressClass() {
    return windowClass(L"GlyphaneSearchProgress", ProgressWindow::procedure,
                       GetSysColorBrush(COLOR_BTNFACE), IDC_WAIT);
}

}  // namespace

std::optional<std::filesystem::path> Win32SearchRunner::run(const std::filesystem::path& root,
                                                            const std::string& fileName) {
    BackgroundSearch search(search_, root, fileName);
    if (search.waitFor(BackgroundSearch::kQuietTime))
        return search.result();

    const Scale scale(GetDpiForSystem());
    const Fonts fonts(scale.dpi());
    // The client area; the children keep a margin of 120 in the same units, as the texts' 120 +
    // 5760 and the button's 4785 + 1095 both end at 5880 of 6000.
    RECT frame{0, 0, scale.pixels(6000), scale.pixels(1500)};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AdjustWindowRectExForDpi(&frame, style, FALSE, WS_EX_DLGMODALFRAME, scale.dpi());
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    HWND window = CreateWindowExW(
        WS_EX_DLGMODALFRAME, progressClass(), wideOfName(kAppTitle).c_str(), style,
        (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
        width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    showProgramIcon(window);
    ProgressWindow shown;
    shown.search = &search;
    makeChild(window, L"STATIC", wideOfFileText(search.heading()), SS_LEFT | SS_PATHELLIPSIS, 0,
              scale, 120, 120, 5760, 255, fonts.plain);
    shown.count =
        makeChild(window, L"STATIC", L"", SS_LEFT, 0, scale, 120, 420, 5760, 255, fonts.plain);
    shown.folder = makeChild(window, L"STATIC", L"", SS_LEFT | SS_PATHELLIPSIS, 0, scale, 120, 720,
                             5760, 255, fonts.plain);
    makeChild(window, L"BUTTON", L"Cancel", WS_TABSTOP | BS_DEFPUSHBUTTON, IDCANCEL, scale, 4785,
              1020, 1095, 375, fonts.plain);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&shown));
    SetTimer(window, kPollTimer, static_cast<UINT>(BackgroundSearch::kPollInterval.count()),
             nullptr);
    // Fills the texts before the window is shown, and sets done at once if the search has just
    // ended.
    shown.poll();
    ShowWindow(window, SW_SHOW);
    runModal(nullptr, window, shown.done);
    return search.result();
}

}  // namespace gly::win32
