/*
 * Creates the palette's colour boxes and the preview box, and turns a click on a palette box into
 * a call on the core. A box's control id and its palette index differ by kFirstPaletteBox, both
 * when it is coloured and when its command arrives, so the ids must run on in palette order.
 */
#include "editor/win32/palette_view.h"

#include <string>

#include "editor/win32/colour_box.h"

namespace gly::win32 {

PaletteView::PaletteView(ViewContext context) : context_(context) {
    const auto makeBox = [this](const ControlDescription& control) {
        if (control.kind != ControlKind::ColourBox)
            return false;
        const int id = controlIdOf(control.name);
        HWND box = context_.layout.add(control, id, colourBoxClass(), 0, WS_EX_CLIENTEDGE);
        SetWindowLongPtrW(box, GWLP_USERDATA, -1);
        if (control.name == "colpreview")
            preview_ = box;
        else
            showBoxColour(box, kPaletteRgb[id - kFirstPaletteBox]);
        context_.adopt(box, control.name);
        return true;
    };
    for (int box = 0; box < kPaletteSize; ++box)
        context_.addControls("picolor_" + std::to_string(box), makeBox);
    context_.addControls("Frame4", makeBox);
}

void PaletteView::refresh() {
    showBoxColour(preview_, kPaletteRgb[context_.core.state().colpreview]);
}

bool PaletteView::command(int id) {
    const int box = id - kFirstPaletteBox;
    // The ids of other controls fall outside this range and are left to the caller.
    if (box < 0 || box >= kPaletteSize)
        return false;
    context_.run([this, box] { context_.core.picolor_Click(box); });
    return true;
}

}  // namespace gly::win32
