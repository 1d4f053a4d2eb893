/*
 * Builds the palette boxes and the colour preview, passes a box's click to the core as its index,
 * and shows the core's current colour on refresh.
 */
#include "editor/ui/palette_view.h"

#include <string>

#include "app/ui/control_factory.h"

namespace gly {

PaletteView::PaletteView(ViewContext context, QWidget* window)
    : QObject(window), context_(context) {
    for (int i = 0; i < kPaletteSize; ++i) {
        auto* box = makeControl<ColourBox>("picolor_" + std::to_string(i), window, context_.focus);
        box->setProperty("index", i);
        box->showColour(kPaletteRgb[i]);
        // ColourBox starts without any focus; this lets Tab reach the box, while a mouse click
        // still does not focus it.
        box->setFocusPolicy(Qt::TabFocus);
        connect(box, &ColourBox::clicked, this,
                [this, i] { context_.runner.run([this, i] { context_.core.picolor_Click(i); }); });
    }

    QWidget* group = makeControl("Frame4", window, context_.focus);
    makeControlsIn(group, context_.focus);
    preview_ = controlIn<ColourBox>(group, "colpreview");
}

void PaletteView::refresh() {
    preview_->showColour(kPaletteRgb[context_.core.state().colpreview]);
}

}  // namespace gly
