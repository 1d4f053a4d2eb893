#include "app/ui/preview_group.h"

#include "app/ui/layout.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

QFrame* addPlainFrame(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::NoFrame);
    return frame;
}

}  // namespace

PreviewGroup::PreviewGroup(ViewContext context, QWidget* window)
    : QObject(window), context_(context), frame_(addPlainFrame(window, "Frame1")) {
    placeAt(frame_, 180, 4410, 4830, 1545);
    addLine(frame_, "Line2", 0, 225, 4725, 225);
    addLine(frame_, "Line3", 4725, 225, 4725, 1350);
    addLine(frame_, "Line4", 0, 1350, 4725, 1350);
    addLine(frame_, "Line5", 0, 225, 0, 1350);

    QFrame* clip = addPlainFrame(frame_, "Frame2");
    placeAt(clip, 45, 225, 4695, 1140);
    editor_ = new NameEditorView(context_, clip);

    play_ = new QPushButton(editor_->picture());
    play_->setObjectName(QStringLiteral("cmdplay"));
    play_->setFont(arialFont());
    placeAt(play_, 3690, 765, 960, 285);
    context_.focus.track(play_, Control::cmdplay);
    connect(play_, &QPushButton::clicked, this,
            [this] { context_.runner.run([this] { context_.core.cmdplay_Click(); }); });
}

void PreviewGroup::refresh() {
    editor_->refresh();
    showCaption(play_, context_.core.cmdplayCaption());
}

}  // namespace gly
