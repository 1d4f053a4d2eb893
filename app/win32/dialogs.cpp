/*
 * Shows the core's questions as modal Windows boxes over the owner window and converts texts to
 * wide strings on the way in and answers back on the way out. Questions with their own button
 * words use the system message box, renamed through a hook as it is activated. The input box is a
 * window built here: its procedure records the answer and sets a flag, and runModal pumps messages
 * until that flag is set, then destroys the window.
 */
#include "app/win32/dialogs.h"

#include <commdlg.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "app/access_keys.h"
#include "app/main_window.h"
#include "app/win32/layout.h"
#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "app/win32/window_style.h"

namespace gly::win32 {
namespace {

std::wstring titleOf(const std::string& title) {
    return wideOfName(title.empty() ? kAppTitle : title);
}

// The input box: a prompt, a text box with the default answer, OK and Cancel.
struct InputBox {
    enum { kPrompt = 1, kAnswer = 2 };
    bool done = false;
    // Stays empty unless OK is chosen, so cancelling differs from confirming an empty text.
    std::optional<std::wstring> answer;
    HWND edit = nullptr;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
        // The pointer is null until input() stores it, so messages sent during creation fall
        // through to the default procedure.
        auto* box = reinterpret_cast<InputBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The edit box has id 2, the same as IDCANCEL, and reports its own changes by WM_COMMAND
        // too. Its codes are not BN_CLICKED, and without this test typing would close the box.
        if (box && message == WM_COMMAND && HIWORD(w) == BN_CLICKED) {
            // The text is read now because runModal destroys the edit box before input() looks at
            // the answer.
            if (LOWORD(w) == IDOK)
                box->answer = windowText(box->edit);
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)
                box->done = true;
            return 0;
        }
        // The default procedure would destroy the window here; that is left to runModal.
        if (box && message == WM_CLOSE) {
            box->done = true;
            return 0;
        }
        return DefWindowProcW(window, message, w, l);
    }
};

const wchar_t* inputBoxClass() {
    return windowClass(L"GlyphaneInputBox", InputBox::procedure, GetSysColorBrush(COLOR_BTNFACE));
}

// The buttons of the message box being opened get these captions: the
// system's box has only its own button words.
struct ButtonCaption {
    int id;
    const wchar_t* caption;
};
// A hook procedure takes no argument of its own, so the captions reach it through this variable.
// The span owns nothing: the caller's array must live until the box closes.
thread_local std::span<const ButtonCaption> pendingCaptions;

LRESULT CALLBACK renameButtons(int code, WPARAM w, LPARAM l) {
    // At activation the box's buttons already exist, and `w` is the box's window handle.
    if (code == HCBT_ACTIVATE) {
        for (const ButtonCaption& button : pendingCaptions)
            SetDlgItemTextW(reinterpret_cast<HWND>(w), button.id, button.caption);
        // Cleared after the first activation, so windows activated later keep their words.
        pendingCaptions = {};
    }
    return CallNextHookEx(nullptr, code, w, l);
}

// A system message box of `style` whose buttons carry `captions`; gives the
// id of the button chosen (IDCANCEL when the box is closed).
int messageBoxWith(HWND owner, const std::string& text, UINT style,
                   std::span<const ButtonCaption> captions) {
    pendingCaptions = captions;
    // The hook covers this thread alone and is removed as soon as the box returns.
    HHOOK hook = SetWindowsHookExW(WH_CBT, renameButtons, nullptr, GetCurrentThreadId());
    const int chosen = MessageBoxW(owner, wideOfMessage(text).c_str(), titleOf({}).c_str(), style);
    UnhookWindowsHookEx(hook);
    // Needed when no activation came, for instance because the box failed to open; the span would
    // otherwise outlive its array.
    pendingCaptions = {};
    return chosen;
}

// The filter list of a file box: "Title (*.ext)" shows the title and
// matches the pattern in the brackets; each ends with a NUL, the list with two.
std::wstring filterList(const std::vector<std::string>& filters) {
    std::wstring list;
    for (const std::string& filter : filters) {
        // Searching from the end passes over brackets earlier in the title. "Text (*.txt)" becomes
        // "Text (*.txt)", NUL, "*.txt", NUL; a filter without brackets serves as its own pattern.
        const size_t open = filter.rfind('('), close = filter.rfind(')');
        const std::string pattern = open != std::string::npos && close > open
                                        ? filter.substr(open + 1, close - open - 1)
                                        : filter;
        list += wideOfFileText(filter) + L'\0' + wideOfFileText(pattern) + L'\0';
    }
    return list + L'\0';
}

// A file box's common fields; the chosen name goes to `name`. The texts
// must outlive the box.
OPENFILENAMEW fileBox(HWND owner, const std::wstring& title, const std::wstring& folder,
                      const std::wstring& filters, std::wstring& name) {
    // The box writes the chosen path into this buffer, so it needs room well beyond the suggested
    // name, which stays at the front. It must not be resized afterwards, as the structure points
    // into it.
    name.resize(std::max<size_t>(name.size() + 1, 32768), L'\0');
    OPENFILENAMEW box{};
    box.lStructSize = sizeof box;
    box.hwndOwner = owner;
    box.lpstrFilter = filters.c_str();
    box.lpstrFile = name.data();
    box.nMaxFile = static_cast<DWORD>(name.size());
    box.lpstrInitialDir = folder.c_str();
    box.lpstrTitle = title.c_str();
    box.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    return box;
}

std::filesystem::path chosenPath(const std::wstring& name) {
    // c_str() ends the path at the first NUL; the whole string would bring the buffer's unused
    // tail along.
    return std::filesystem::path(name.c_str());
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
    // The size so far is the client area, 413 x 160 pixels at 96 dpi; this adds the caption and
    // border.
    AdjustWindowRectExForDpi(&frame, style, FALSE, WS_EX_DLGMODALFRAME, scale.dpi());
    // Without an owner the primary screen takes its place in the centring below. An owner from 100
    // to 900 and a width of 420 give a left edge of (100 + 900 - 420) / 2 = 290.
    RECT ownerRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner_)
        GetWindowRect(owner_, &ownerRect);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, inputBoxClass(), titleOf(title).c_str(),
                                  style, (ownerRect.left + ownerRect.right - width) / 2,
                                  (ownerRect.top + ownerRect.bottom - height) / 2, width, height,
                                  owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Start-up's drive prompt comes before the main window, so without its icon.
    showProgramIcon(window);
    // The window keeps a pointer to this local, which is sound because runModal destroys the
    // window before the function returns.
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
    // Selects the whole default answer, so typing replaces it.
    SendMessageW(box.edit, EM_SETSEL, 0, -1);
    runModal(owner_, window, box.done);
    if (!box.answer)
        return std::nullopt;
    return nameOfWide(*box.answer);
}

std::optional<std::filesystem::path> Win32Dialogs::fileToOpen(const std::string& title,
                                                              const std::filesystem::path& folder,
                                                              const std::string& pattern) {
    countShown();
    // These strings stay in locals because the box structure holds only pointers to them.
    const std::wstring shownTitle = titleOf(title), start = folder.wstring(),
                       filters = filterList({"Files (" + pattern + ")", "All files (*.*)"});
    std::wstring name;
    OPENFILENAMEW box = fileBox(owner_, shownTitle, start, filters, name);
    box.Flags |= OFN_FILEMUSTEXIST;
    // A box that could not open gives the same result as a cancelled one.
    if (!GetOpenFileNameW(&box))
        return std::nullopt;
    return chosenPath(name);
}

std::optional<Dialogs::ChosenFile> Win32Dialogs::fileToSave(
    const std::string& title, const std::filesystem::path& folder, const std::string& suggestedName,
    const std::vector<std::string>& filters) {
    countShown();
    const std::wstring shownTitle = titleOf(title), start = folder.wstring(),
                       filterText = filterList(filters);
    std::wstring name = wideOfFileText(suggestedName);
    OPENFILENAMEW box = fileBox(owner_, shownTitle, start, filterText, name);
    if (!GetSaveFileNameW(&box))
        return std::nullopt;
    // Windows counts filters from 1, so the second filter, 2, becomes index 1; 0 means none of the
    // list's filters and is taken as the first.
    return ChosenFile{chosenPath(name), box.nFilterIndex > 0 ? box.nFilterIndex - 1 : 0};
}

std::optional<std::filesystem::path> Win32Dialogs::folderToUse(
    const std::string& title, const std::filesystem::path& folder) {
    using Microsoft::WRL::ComPtr;
    ComPtr<IFileOpenDialog> box;
    // Creation fails when, for instance, COM is not initialised on this thread; the base class
    // then asks in its own way, before this box is counted.
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&box))))
        return Dialogs::folderToUse(title, folder);
    countShown();
    FILEOPENDIALOGOPTIONS options = 0;
    // The present options are read first so that the new ones add to them.
    box->GetOptions(&options);
    box->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    box->SetTitle(wideOfMessage(title).c_str());
    ComPtr<IShellItem> start;
    // A folder that does not exist gives no item, and the box picks its own starting place.
    if (SUCCEEDED(
            SHCreateItemFromParsingName(folder.wstring().c_str(), nullptr, IID_PPV_ARGS(&start))))
        box->SetFolder(start.Get());
    ComPtr<IShellItem> chosen;
    wchar_t* path = nullptr;
    // Cancelling makes Show fail, and the later calls are then skipped. The path is allocated by
    // the shell, so it is copied and released with CoTaskMemFree.
    if (FAILED(box->Show(owner_)) || FAILED(box->GetResult(&chosen)) ||
        FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return std::nullopt;
    std::filesystem::path result(path);
    CoTaskMemFree(path);
    return result;
}

SaveChoice Win32Dialogs::askToSave(const std::string& question) {
    countShown();
    // Keeps the wide texts alive while the box is open, as the captions below only point to them.
    // The order of kSaveChoiceCaptions must be save, discard, cancel.
    std::array<std::wstring, kSaveChoiceCaptions.size()> words;
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = wideOfName(std::string(kSaveChoiceCaptions[i]));
    const ButtonCaption captions[] = {
        {IDYES, words[0].c_str()}, {IDNO, words[1].c_str()}, {IDCANCEL, words[2].c_str()}};
    switch (messageBoxWith(owner_, question, MB_YESNOCANCEL, captions)) {
        case IDYES:
            return SaveChoice::Save;
        case IDNO:
            return SaveChoice::Discard;
        // Closing the box and a failure to show it both end here, so neither discards changes.
        default:
            return SaveChoice::Cancel;
    }
}

bool Win32Dialogs::confirmReplace(const std::string& question) {
    countShown();
    static constexpr ButtonCaption kCaptions[] = {{IDOK, L"&Replace"}};
    // The second button, Cancel, is the default, so pressing Enter at once replaces nothing. It
    // keeps the system's word.
    return messageBoxWith(owner_, question, MB_OKCANCEL | MB_DEFBUTTON2, kCaptions) == IDOK;
}

void Win32Process::exitNow() {
    // Runs the exit handlers and static destructors, but not the destructors of locals still on
    // the stack.
    std::exit(EXIT_SUCCESS);
}

// `done` is a reference because the window's procedure changes it while messages are dispatched
// below.
void runModal(HWND owner, HWND window, const bool& done) {
    // An owner that was already disabled, say by an outer modal box, must stay so afterwards.
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    MSG message;
    while (!done && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Escape is turned into a click on Cancel before any control sees it.
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            continue;
        }
        // IsDialogMessageW handles Tab, Enter and the like and dispatches what it takes, so only
        // the rest is passed on here.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner is enabled before the window goes; otherwise Windows could find no enabled window
    // here to activate and bring another program to the front.
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
    DestroyWindow(window);
    if (owner)
        SetActiveWindow(owner);
}

}  // namespace gly::win32
