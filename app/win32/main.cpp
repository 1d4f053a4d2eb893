// Starts Glyphane on Windows: the core with its platform ports, start-up,
// then the window.

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <filesystem>

#include "app/main_window.h"
#include "app/win32/dialogs.h"
#include "app/win32/main_window_view.h"
#include "effects/random_source.h"
#include "files/platform.h"
#include "files/win32/search_progress.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    gly::win32::Win32Dialogs dialogs;
    gly::win32::Win32Process process;
    gly::FixedSequenceRandom random;
    gly::win32::Win32SearchRunner search;
    gly::MainWindow core({dialogs, random, process, std::filesystem::current_path(), search});
    if (!core.Form_Load())
        return 0;
    // A frameset given on the command line, as Explorer's "Open" gives it.
    int count = 0;
    if (wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        if (count > 1)
            core.openGivenFrameset(gly::utf8Of(arguments[1]));
        LocalFree(arguments);
    }

    gly::win32::MainWindowView view(core, dialogs);
    dialogs.setOwner(view.handle());
    ShowWindow(view.handle(), show);
    UpdateWindow(view.handle());
    // For start-up measurements: quit once the message loop runs.
    if (const char* quit = std::getenv("GLYPHANE_QUIT_AFTER_SHOW"); quit && quit[0] == '1')
        PostMessageW(view.handle(), WM_CLOSE, 0, 0);
    return view.runMessageLoop();
}
