#pragma once
// The program's windows as Windows draws them: the classes the program
// registers for its own windows, and the program's icon.

#include <windows.h>

namespace gly::win32 {

// Registers the program's window class `name` once; gives the name, for
// CreateWindowExW.
const wchar_t* windowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr,
                           const wchar_t* cursor = IDC_ARROW, UINT style = 0);

// The window shows the program's icon, in its caption and the task bar.
void showProgramIcon(HWND window);

}  // namespace gly::win32
