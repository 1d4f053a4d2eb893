#include "app/ui/preview_group.h"

#include "app/ui/control_factory.h"
#include "app/ui/widget_sync.h"

namespace gly {

// Frame1 holds the rectangle's four lines and the clip Frame2, in which the
// name editor makes the picture with the controls on it, cmdplay among them.
PreviewGroup::PreviewGroup(ViewContext context, QWidget* window)
    : QObject(window), context_(context) {
    QWidget* frame = makeControl("Frame1", window, context_.focus);
    makeControlsIn(frame, context_.focus);
    editor_ = new NameEditorView(context_, controlIn(frame, "Frame2"));
    play_ = controlIn<QPushButton>(editor_->picture(), "cmdplay");
    connect(play_, &QPushButton::clicked, this,
            [this] { context_.runner.run([this] { context_.core.cmdplay_Click(); }); });
}

void PreviewGroup::refresh() {
    editor_->refresh();
    showCaption(play_, context_.core.cmdplayCaption());
}

}  // namespace gly
