#include "app/ui/preview_group.h"

#include "app/ui/layout.h"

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

    auto* play = new QPushButton(QStringLiteral("Play"), editor_->picture());
    play->setObjectName(QStringLiteral("cmdplay"));
    play->setFont(arialFont());
    placeAt(play, 3690, 765, 960, 285);
    context_.focus.track(play, Control::cmdplay);
    connect(play, &QPushButton::clicked, this,
            [this] { context_.runner.run([this] { context_.core.cmdplay_Click(); }); });
}

}  // namespace gly
