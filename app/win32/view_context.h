#pragma once
// What every area of the Win32 view works with: the core it shows, the
// runner its handlers go through, the boxes' counter, the focus tracker,
// the layout that places each control, and the controls' tooltips; and the
// walk that makes an area's controls from the core's description.

#include <windows.h>

#include <string_view>
#include <utility>

#include "app/handler_runner.h"
#include "app/main_window.h"
#include "app/win32/control_ids.h"
#include "app/win32/dialogs.h"
#include "app/win32/focus_tracker.h"
#include "app/win32/layout.h"
#include "app/win32/tool_tips.h"
#include "app/window_description.h"

namespace gly::win32 {

struct ViewContext {
    MainWindow& core;
    HandlerRunner& runner;
    Win32Dialogs& dialogs;
    FocusTracker& focus;
    Layout& layout;
    ToolTips& tips;

    // Runs a core handler through the runner.
    template <class Handler>
    void run(Handler&& handler) {
        runner.run(std::forward<Handler>(handler));
    }

    // A control made for the description named `name` follows the keyboard
    // focus for the core, if it takes it, and shows its tooltip.
    void adopt(HWND control, std::string_view name) {
        if (const Control focused = focusControlOf(name); focused != Control::None)
            focus.track(control, focused);
        tips.add(control, name);
    }

    // Makes the control named `name` and those it holds, in the
    // description's order; a group after the controls it frames, so that it
    // lies under them and they come first in the tab order. What a picture
    // holds lies on it, made by the picture's own view. `makeOwn` makes a
    // control of the view's own kind (and adopts it) and says whether it
    // did; the others are the standard controls of their kinds.
    template <class MakeOwn>
    void addControls(std::string_view name, MakeOwn&& makeOwn) {
        const ControlDescription& control = controlDescription(name);
        const bool group = control.kind == ControlKind::Group;
        if (!group)
            addControl(control, makeOwn);
        if (control.kind != ControlKind::Picture) {
            for (const ControlDescription* child : childrenOf(name))
                addControls(child->name, makeOwn);
        }
        if (group)
            addControl(control, makeOwn);
    }
    void addControls(std::string_view name) {
        addControls(name, [](const ControlDescription&) { return false; });
    }

  private:
    template <class MakeOwn>
    void addControl(const ControlDescription& control, MakeOwn& makeOwn) {
        if (makeOwn(control))
            return;
        if (HWND made = layout.add(control, controlIdOf(control.name)))
            adopt(made, control.name);
    }
};

}  // namespace gly::win32
