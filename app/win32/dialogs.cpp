#include "app/win32/dialogs.h"

#include <cstdlib>

#include "app/main_window.h"
#include "app/win32/win32_edge.h"

namespace gly::win32 {
namespace {

std::wstring titleOf(const std::string& title) {
    return wideOfName(title.empty() ? kAppTitle : title);
}

// The input box: a prompt, a text box with the default answer, OK and Cancel.
struct InputBox {
    enum { kPrompt = 1, kAnswer = 2 };
    bool done = false;
    std::optional<std::wstring> answer;
    HWND edit = nullptr;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
        auto* box = reinterpret_cast<InputBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (box && message == WM_COMMAND && HIWORD(w) == BN_CLICKED) {
            if (LOWORD(w) == IDOK)
                box->answer = windowText(box->edit);
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)
                box->done = true;
            return 0;
        }
        if (box && message == WM_CLOSE) {
            box->done = true;
            return 0;
        }
        return DefWindowProcW(window, message, w, l);
    }
};

const wchar_t* inputBoxClass() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = InputBox::procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = L"GlyphaneInputBox";
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    return L"GlyphaneInputBox";
}

}  // namespace

void Win32Dialogs::message(const std::string& text, const std::string& title) {
    countShown();
    MessageBoxW(owner_, wideOfMessage(text).c_str(), titleOf(title).c_str(), MB_OK);
}

std::optional<std::string> Win32Dialogs::input(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    countShown();
    const Scale scale(owner_ ? dpiOf(owner_) : GetDpiForSystem());
    const Fonts fonts(scale.dpi());
    // The box of the Windows input box: 6195 x 2400 twips, the prompt on the
    // left, the buttons on the right, the text box along the bottom.
    RECT frame{0, 0, scale.pixels(6195), scale.pixels(2400)};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    AdjustWindowRectExForDpi(&frame, style, FALSE, WS_EX_DLGMODALFRAME, scale.dpi());
    RECT ownerRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner_)
        GetWindowRect(owner_, &ownerRect);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, inputBoxClass(), titleOf(title).c_str(),
                                  style, (ownerRect.left + ownerRect.right - width) / 2,
                                  (ownerRect.top + ownerRect.bottom - height) / 2, width, height,
                                  owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
    InputBox box;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&box));
    makeChild(window, L"STATIC", wideOfMessage(prompt), SS_LEFT, InputBox::kPrompt, scale, 120, 120,
              4650, 1500, fonts.plain);
    makeChild(window, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, scale, 4920, 120, 1095,
              375, fonts.plain);
    makeChild(window, L"BUTTON", L"Cancel", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL, scale, 4920, 600,
              1095, 375, fonts.plain);
    box.edit =
        makeChild(window, L"EDIT", wideOfName(defaultText), WS_TABSTOP | ES_AUTOHSCROLL,
                  InputBox::kAnswer, scale, 120, 1740, 5895, 315, fonts.plain, WS_EX_CLIENTEDGE);
    ShowWindow(window, SW_SHOW);
    SetFocus(box.edit);
    SendMessageW(box.edit, EM_SETSEL, 0, -1);
    runModal(owner_, window, box.done);
    if (!box.answer)
        return std::nullopt;
    return nameOfWide(*box.answer);
}

void Win32Process::exitNow() {
    std::exit(EXIT_SUCCESS);
}

void runModal(HWND owner, HWND window, const bool& done) {
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    MSG message;
    while (!done && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            continue;
        }
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
    DestroyWindow(window);
    if (owner)
        SetActiveWindow(owner);
}

}  // namespace gly::win32
