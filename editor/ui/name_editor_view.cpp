#include "editor/ui/name_editor_view.h"

#include "app/ui/control_factory.h"
#include "app/ui/layout.h"
#include "app/ui/widget_sync.h"
#include "name/cell_layout.h"

namespace gly {

NameEditorView::NameEditorView(ViewContext context, QWidget* container)
    : QObject(container),
      context_(context),
      picture_(makeControl<ScoreboardPicture>("Picture1", container, context.focus)) {
    connect(picture_, &ScoreboardPicture::movedCursor, this, [this](EditorKey key) {
        context_.runner.run([this, key] { context_.core.Picture1_KeyDown(key); });
    });
    connect(picture_, &ScoreboardPicture::clickedAt, this, [this](int x) {
        // The cells are placed in the picture's own coordinates, as x is.
        const int twips = x * kTwipsPerPixel;
        context_.runner.run([this, twips] { context_.core.userClicksEditorAt(twips); });
    });
    connect(picture_, &ScoreboardPicture::typed, this, [this](int code) {
        context_.runner.run([this, code] { context_.core.Picture1_KeyPress(code); });
    });

    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new CellLabel(i, picture_);
        placeAt(cell, cellPlace(i));
        context_.focus.trackPart(cell, Control::Picture1);
        connect(cell, &CellLabel::clicked, this, [this](int index) {
            context_.runner.run([this, index] { context_.core.Label6_Click(index); });
        });
        cells_[i] = cell;
    }

    // The controls on the picture, made after the cells so that they lie
    // above them: lblPreview, and cmdplay, which the preview group connects.
    makeControlsIn(picture_, context_.focus);
    preview_ = controlIn<QLabel>(picture_, "lblPreview");
}

void NameEditorView::refresh() {
    const MainWindow& core = context_.core;
    for (int i = 0; i < kCellCount; ++i) {
        cells_[i]->showCell(core.state().cellText[i].get(), kPaletteRgb[core.state().cellColour[i]],
                            core.state().cellBorder[i] == 1, core.state().editorActive());
    }
    showColour(preview_, QPalette::WindowText, core.state().lblPreviewColour);
}

}  // namespace gly
