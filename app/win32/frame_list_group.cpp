/*
 * Carries the user's edits and effect choices to the core and copies the core's state back into
 * the controls. Notifications enter through command, which reads the control's present value and
 * hands it to the core inside context_.run. The way back is refresh, which rewrites the texts and
 * touches the effect box only where it differs from the state.
 */
#include "app/win32/frame_list_group.h"

#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "frames/win32/frame_list_box.h"

namespace gly::win32 {

FrameListGroup::FrameListGroup(ViewContext context) : context_(context) {
    context_.addControls("frmframes", [this](const ControlDescription& control) {
        if (control.kind != ControlKind::FrameList)
            return false;
        list_ = std::make_unique<FrameListBox>(context_, control);
        return true;
    });
    // Layout::control finds only controls already added and gives null for an unknown name, so
    // these lookups must follow addControls.
    const Layout& layout = context_.layout;
    nameField_ = layout.control("txtNamestring");
    timeField_ = layout.control("txttime");
    effects_ = layout.control("Combo1");
    fxLabel_ = layout.control("fxlabel");
    fxValue_ = layout.control("fxvalue");
}

// Defined here because the header only declares FrameListBox, and unique_ptr needs the complete
// type to delete it.
FrameListGroup::~FrameListGroup() = default;

bool FrameListGroup::command(int id, int code) {
    switch (id) {
        case kEffects:
            // This code comes when the user accepts a choice; the CB_SETCURSEL in showEffects does
            // not raise it, so a refresh cannot echo back as a choice.
            if (code == CBN_SELENDOK) {
                const int index = static_cast<int>(SendMessageW(effects_, CB_GETCURSEL, 0, 0));
                context_.run([this, index] { context_.core.userChoosesEffect(index); });
            }
            return true;
        case kNameField:
        case kTimeField:
        case kFxValue:
            if (code == EN_CHANGE)
                textEdited(id);
            return true;
        default:
            return false;
    }
}

void FrameListGroup::textEdited(int id) {
    // A refresh sets the boxes while the runner is busy; only the user's
    // edits go to the core.
    if (context_.runner.busy())
        return;
    MainWindow& core = context_.core;
    const HWND box = id == kNameField ? nameField_ : id == kTimeField ? timeField_ : fxValue_;
    const std::string text = nameOfWide(windowText(box));
    if (id == kNameField)
        context_.run([&core, text] { core.userEditsName(text); });
    else if (id == kTimeField)
        context_.run([&core, text] { core.userEditsTime(text); });
    else
        context_.run([&core, text] { core.userEditsFxValue(text); });
}

void FrameListGroup::refresh() {
    const MainWindowState& state = context_.core.state();
    list_->refresh();
    showFieldText(nameField_, wideOfName(state.txtNamestring.get()));
    showFieldText(timeField_, wideOfName(state.txttime.get()));
    showText(fxValue_, wideOfName(state.fxvalue));
    showText(fxLabel_, wideOfName(state.fxlabel));
    showEffects();
}

void FrameListGroup::showEffects() {
    const MainWindowState& state = context_.core.state();
    // A reset also drops the selection, so the list is refilled only when the entries differ.
    // After a reset CB_GETCURSEL gives -1, so an effectIndex of 2 is set again below; an unchanged
    // list already at 2 gets no message.
    if (state.effectEntries != shownEffects_) {
        SendMessageW(effects_, CB_RESETCONTENT, 0, 0);
        for (const auto& entry : state.effectEntries)
            SendMessageW(effects_, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(wideOfName(entry).c_str()));
        shownEffects_ = state.effectEntries;
    }
    if (SendMessageW(effects_, CB_GETCURSEL, 0, 0) != state.effectIndex)
        SendMessageW(effects_, CB_SETCURSEL, state.effectIndex, 0);
}

}  // namespace gly::win32
