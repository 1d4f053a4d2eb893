/*
 * Subclasses each tracked control and turns its focus messages into calls to the core, made
 * through the runner. In the other direction, apply moves the keyboard focus to the window that
 * stands for the core's focus. To learn whether a step opened a box, the code compares the
 * dialogs' count before and after it.
 */
#include "app/win32/focus_tracker.h"

#include <commctrl.h>

#include "app/win32/dialogs.h"

namespace gly::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 0x676C79;  // "gly"

}  // namespace

bool leftButtonHeld() {
    // GetAsyncKeyState reads the physical buttons, so with swapped buttons the user's left button
    // is the physical right one.
    const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(button) & 0x8000) != 0;
}

// Several windows may stand for one core control: controlOf_ keeps them all, windowOf_ only the
// last one tracked, which is where apply sends the focus.
void FocusTracker::track(HWND control, Control coreControl) {
    controlOf_[control] = coreControl;
    windowOf_[coreControl] = control;
    SetWindowSubclass(control, procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

bool FocusTracker::focusForPress(HWND control) {
    const unsigned boxesBefore = dialogs_.shown();
    if (GetFocus() != control)
        SetFocus(control);
    return dialogs_.shown() != boxesBefore;
}

bool FocusTracker::apply() {
    const Control wanted = core_.state().focus;
    const auto found = windowOf_.find(wanted);
    if (found == windowOf_.end() || !IsWindowVisible(found->second))
        return false;
    // Any of the controls that stand for it will do (a palette box).
    const auto shown = controlOf_.find(GetFocus());
    if (shown == controlOf_.end() || shown->second != wanted)
        SetFocus(found->second);
    return true;
}

void FocusTracker::focusEntered(HWND control) {
    // Focus that comes back when a box of a running handler closes, or that
    // a refresh gives, is no move of the user's.
    if (runner_.busy())
        return;
    const Control coreControl = controlOf_.at(control);
    runner_.run([this, coreControl] { core_.focusMovedTo(coreControl); });
}

LRESULT CALLBACK FocusTracker::procedure(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                         DWORD_PTR data) {
    auto* tracker = reinterpret_cast<FocusTracker*>(data);
    switch (message) {
        case WM_SETFOCUS: {
            // The control settles its own focus first, because the core's handler may open a box.
            const LRESULT result = DefSubclassProc(control, message, w, l);
            tracker->focusEntered(control);
            if (tracker->shown_)
                tracker->shown_(control);
            return result;
        }
        case WM_LBUTTONDOWN: {
            // A control that takes the focus in its default press handling may open a box before
            // that returns. While the button is still down, its real release is yet to come, so
            // none is sent.
            const unsigned boxesBefore = tracker->dialogs_.shown();
            const LRESULT result = DefSubclassProc(control, message, w, l);
            if (tracker->dialogs_.shown() != boxesBefore && !leftButtonHeld())
                SendMessageW(control, WM_LBUTTONUP, w & ~MK_LBUTTON, l);
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(control, procedure, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, w, l);
}

}  // namespace gly::win32
