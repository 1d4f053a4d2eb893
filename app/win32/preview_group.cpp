/*
 * Makes the preview area by walking the description from Frame1: the picture becomes a
 * NameEditorView, the rest standard controls, and Play is then laid on that picture.
 */
#include "app/win32/preview_group.h"

#include <string>

#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "editor/win32/name_editor_view.h"

namespace gly::win32 {

PreviewGroup::PreviewGroup(ViewContext context) : context_(context) {
    context_.addControls("Frame1", [this](const ControlDescription& control) {
        // Returning false leaves the control to the walk, which makes the standard one and adopts
        // it.
        if (control.kind != ControlKind::Picture)
            return false;
        // The editor comes first, because addPlay uses its picture window as the button's parent.
        editor_ = std::make_unique<NameEditorView>(context_, control);
        addPlay(control);
        return true;
    });
}

// Defined here, where NameEditorView is a complete type, as the unique_ptr needs to delete it.
PreviewGroup::~PreviewGroup() = default;

// Play on the picture, placed in the window that clips the picture, whose
// pixels the picture window's are.
void PreviewGroup::addPlay(const ControlDescription& picture) {
    const ControlDescription play = placedIn("cmdplay", picture.parent);
    const Layout& layout = context_.layout;
    const TwipsBox& box = play.box;
    play_ = makeChild(editor_->picture(), L"BUTTON", buttonCaption(std::string(play.caption)),
                      WS_TABSTOP | BS_PUSHBUTTON, controlIdOf(play.name), layout.scale(), box.left,
                      box.top, box.width, box.height, layout.font(play.font));
    // The walk adopts only controls it makes itself.
    context_.adopt(play_, play.name);
}

HWND PreviewGroup::picture() const {
    return editor_->picture();
}

void PreviewGroup::refresh() {
    showText(play_, buttonCaption(context_.core.cmdplayCaption()));
    editor_->refresh();
}

}  // namespace gly::win32
