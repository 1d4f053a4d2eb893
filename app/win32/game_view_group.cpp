/*
 * Connects the two selectors, the picture and the glyph note to the core. A choice goes from
 * command to the core through context_.run, and refresh then shows or hides the group and brings
 * the selections, note and picture up to date. The constructor records which stretch of the layout
 * the group's controls fill, so that they can be shown and hidden together.
 */
#include "app/win32/game_view_group.h"

#include <string>
#include <vector>

#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "app/win32/game_view_picture.h"

namespace gly::win32 {
namespace {

void fillList(HWND list, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideOfName(entry).c_str()));
}

}  // namespace

GameViewGroup::GameViewGroup(ViewContext context) : context_(context) {
    Layout& layout = context_.layout;
    // The layout appends each control it makes, so the counts before and after addControls bound
    // this group's controls. The picture's box is inside the range too, because its constructor
    // adds it to the same layout.
    firstPlaced_ = layout.count();
    context_.addControls("fraGameView", [this](const ControlDescription& control) {
        if (control.kind != ControlKind::GamePicture)
            return false;
        picture_ = std::make_unique<GameViewPicture>(context_.layout, control);
        context_.adopt(picture_->handle(), control.name);
        return true;
    });
    endPlaced_ = layout.count();
    place_ = layout.control("cboGamePlace");
    zoom_ = layout.control("cboGameZoom");
    glyphs_ = layout.control("lblGameGlyphs");
    // The note may be longer than its line: cut short with an ellipsis and
    // whole in its tip, which the label needs SS_NOTIFY to show.
    SetWindowLongPtrW(
        glyphs_, GWL_STYLE,
        GetWindowLongPtrW(glyphs_, GWL_STYLE) | SS_ENDELLIPSIS | SS_NOPREFIX | SS_NOTIFY);
    // An entry's position is the index that command later gives the core, so the entries go in as
    // the core orders them.
    fillList(place_, MainWindow::gamePlaceEntries());
    fillList(zoom_, MainWindow::gameZoomEntries());
}

// Defined here, where GameViewPicture is complete, so that unique_ptr can delete it.
GameViewGroup::~GameViewGroup() = default;

HWND GameViewGroup::picture() const {
    return picture_->handle();
}

bool GameViewGroup::command(int id, int code) {
    if (id != kGamePlace && id != kGameZoom)
        return false;
    // Other notifications from the selectors still count as handled, but change nothing.
    if (code == CBN_SELENDOK) {
        MainWindow& core = context_.core;
        const int index =
            static_cast<int>(SendMessageW(id == kGamePlace ? place_ : zoom_, CB_GETCURSEL, 0, 0));
        if (id == kGamePlace)
            context_.run([&core, index] { core.userChoosesGamePlace(index); });
        else
            context_.run([&core, index] { core.userChoosesGameZoom(index); });
    }
    return true;
}

void GameViewGroup::refresh() {
    const MainWindow& core = context_.core;
    const MainWindowState& state = core.state();
    // shownOpen_ starts empty and an empty optional differs from both true and false, so the first
    // refresh always sets the visibility.
    if (state.gameViewShown != shownOpen_) {
        context_.layout.show(firstPlaced_, endPlaced_, state.gameViewShown);
        shownOpen_ = state.gameViewShown;
    }
    showSelection(place_, core.gamePlaceIndex());
    showSelection(zoom_, core.gameZoomIndex());
    // The label's own text serves as the record of what was last shown, so the label and its tip
    // change together.
    if (const std::wstring note = wideOfMessage(state.gameGlyphsNote);
        note != windowText(glyphs_)) {
        SetWindowTextW(glyphs_, note.c_str());
        context_.tips.show(glyphs_, note);
    }
    // A hidden group does not ask the core for a picture; the refresh that opens it fetches the
    // current one.
    if (state.gameViewShown)
        picture_->show(core.gameViewPicture());
}

}  // namespace gly::win32
