#include "editor/ui/palette_view.h"

#include "app/ui/group_frame.h"
#include "app/ui/layout.h"

namespace gly {
namespace {

// Boxes 0 to 3 form the upper row, 4 to 7 the lower one.
constexpr std::array<int, 4> kBoxLefts = {135, 450, 765, 1080};
constexpr std::array<int, 2> kBoxTops = {3825, 4140};
constexpr int kBoxSize = 330;

}  // namespace

PaletteView::PaletteView(ViewContext context, QWidget* window)
    : QObject(window), context_(context) {
    for (int i = 0; i < kPaletteSize; ++i) {
        auto* box = new ColourBox(window);
        box->setObjectName(QStringLiteral("picolor_%1").arg(i));
        box->setProperty("index", i);
        box->showColour(kPaletteRgb[i]);
        placeAt(box, kBoxLefts[i % 4], kBoxTops[i / 4], kBoxSize, kBoxSize);
        box->setFocusPolicy(Qt::TabFocus);
        context_.focus.track(box, Control::picolor);
        connect(box, &ColourBox::clicked, this,
                [this, i] { context_.runner.run([this, i] { context_.core.picolor_Click(i); }); });
        boxes_[i] = box;
    }

    group_ = new GroupFrame(QStringLiteral("Colour"), window);
    group_->setObjectName(QStringLiteral("Frame4"));
    group_->setFont(arialFont());
    placeAt(group_, 1485, 3735, 870, 735);
    preview_ = new ColourBox(group_);
    preview_->setObjectName(QStringLiteral("colpreview"));
    placeAt(preview_, 45, 225, 735, 420);
}

void PaletteView::refresh() {
    preview_->showColour(kPaletteRgb[context_.core.state().colpreview]);
}

}  // namespace gly
