// Starts Glyphane on Windows: the core with its platform ports, start-up,
// then the window.

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/win32/dialogs.h"
#include "app/win32/main_window_view.h"
#include "effects/random_source.h"
#include "files/gif_writer.h"
#include "files/platform.h"
#include "files/win32/row_painter.h"
#include "files/win32/search_progress.h"

namespace {

// The user's roaming AppData folder + "\Glyphane", which keeps the recent
// framesets and, when the working folder has none, gly.cfg; empty when
// Windows names no such folder.
std::filesystem::path settingsFolder() {
    wchar_t* roaming = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)))
        folder = std::filesystem::path(roaming) / L"Glyphane";
    CoTaskMemFree(roaming);
    return folder;
}

// The frameset named on the command line; nothing when none is.
std::optional<std::string> givenFrameset() {
    std::optional<std::string> frameset;
    int count = 0;
    if (wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        if (count > 1)
            frameset = gly::utf8Of(arguments[1]);
        LocalFree(arguments);
    }
    return frameset;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    // The system's folder box is a COM object.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));

    gly::win32::Win32Dialogs dialogs;
    gly::win32::Win32Process process;
    gly::FixedSequenceRandom random;
    gly::win32::Win32SearchRunner search;
    gly::win32::GdiRowPainter painter;
    gly::GifWriter encoder;
    gly::Ports ports{dialogs, random, process, std::filesystem::current_path(), search};
    ports.painter = &painter;
    ports.encoder = &encoder;
    ports.settingsFolder = settingsFolder();
    // A frameset given on the command line, as Explorer's "Open" gives it.
    const std::optional<std::string> frameset = givenFrameset();
    ports.openingFrameset = frameset.has_value();
    gly::MainWindow core(ports);
    if (!core.Form_Load())
        return 0;
    if (frameset)
        core.openGivenFrameset(*frameset);

    gly::win32::MainWindowView view(core, dialogs);
    dialogs.setOwner(view.handle());
    ShowWindow(view.handle(), show);
    UpdateWindow(view.handle());
    // For start-up measurements: quit once the message loop runs.
    if (const char* quit = std::getenv("GLYPHANE_QUIT_AFTER_SHOW"); quit && quit[0] == '1')
        PostMessageW(view.handle(), WM_CLOSE, 0, 0);
    const int exitCode = view.runMessageLoop();
    if (com)
        CoUninitialize();
    return exitCode;
}
