#pragma once
// Keeps the keyboard focus of the controls and of the core in step. Each
// focus move the user makes is forwarded to the core (which runs the
// lost-focus handler of the control left, such as the time field's minimum
// check); the core's own focus requests are applied by the refresh.
//
// Focus moves when a mouse button goes down, before the control sees the
// press. When the lost-focus handler opens a modal box, the button's release
// goes to the box and is lost; the tracker then completes the press with a
// release, so the click the user began runs (with the value the box
// corrected).

#include <windows.h>

#include <functional>
#include <unordered_map>

#include "app/handler_runner.h"
#include "app/main_window.h"

namespace gly::win32 {

class Win32Dialogs;

class FocusTracker {
  public:
    FocusTracker(MainWindow& core, HandlerRunner& runner, Win32Dialogs& dialogs)
        : core_(core), runner_(runner), dialogs_(dialogs) {}

    // The control stands for the core's control (each palette box counts as
    // the palette).
    void track(HWND control, Control coreControl);
    // Moves the focus to the control as a mouse press does; true when a box
    // opened meanwhile, so that the press must complete itself.
    bool focusForPress(HWND control);
    // Gives the keyboard focus to the control the core has focused; false
    // when it has none that can take it.
    bool apply();
    // Runs whenever a tracked control takes the focus (to scroll it into view).
    void whenFocused(std::function<void(HWND)> shown) { shown_ = std::move(shown); }

  private:
    static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                      DWORD_PTR data);
    void focusEntered(HWND control);

    MainWindow& core_;
    HandlerRunner& runner_;
    Win32Dialogs& dialogs_;
    std::unordered_map<HWND, Control> controlOf_;
    std::unordered_map<Control, HWND> windowOf_;
    std::function<void(HWND)> shown_;
};

// Whether the left mouse button is down now.
bool leftButtonHeld();

}  // namespace gly::win32
