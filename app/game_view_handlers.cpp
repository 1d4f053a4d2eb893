// View > Game View: the current frame's name drawn as the game draws it,
// with the glyphs of the game folder's packs.

#include <algorithm>

#include "app/main_window.h"
#include "files/platform.h"

namespace gly {

void MainWindow::mnugameview_Click() {
    gameViewShown = !gameViewShown;
    // The two lists take focus only while the view is shown, and the flag is already false here,
    // so a focus left on one of them would sit on a control that no longer takes it.
    if (!gameViewShown && (focus == Control::cboGamePlace || focus == Control::cboGameZoom))
        setFocus(Control::cmdplay);
    saveGameViewChoice();
}

void MainWindow::userChoosesGamePlace(int index) {
    // An index outside the table, such as -1, and the place already in use are both dropped before
    // anything is saved.
    if (index < 0 || index >= static_cast<int>(std::size(kGamePlaces)) ||
        kGamePlaces[index] == gamePlace)
        return;
    gamePlace = kGamePlaces[index];
    saveGameViewChoice();
}

void MainWindow::userChoosesGameZoom(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kGameZooms)) ||
        kGameZooms[index] == gameZoom)
        return;
    gameZoom = kGameZooms[index];
    saveGameViewChoice();
}

std::vector<std::string> MainWindow::gamePlaceEntries() {
    std::vector<std::string> entries;
    for (GamePlace place : kGamePlaces) entries.emplace_back(placeTitle(place));
    return entries;
}

std::vector<std::string> MainWindow::gameZoomEntries() {
    std::vector<std::string> entries;
    // A zoom of 2 is listed as "2x"; the entries keep the table's order, so a row's index is also
    // its index in kGameZooms.
    for (int zoom : kGameZooms) entries.push_back(std::to_string(zoom) + "x");
    return entries;
}

int MainWindow::gamePlaceIndex() const {
    // A place missing from the table would give the table's length, one past the last row, and not
    // -1.
    return static_cast<int>(std::ranges::find(kGamePlaces, gamePlace) - std::begin(kGamePlaces));
}

int MainWindow::gameZoomIndex() const {
    return static_cast<int>(std::ranges::find(kGameZooms, gameZoom) - std::begin(kGameZooms));
}

GameTextLine MainWindow::gameViewLine() const {
    const GameNameRules& rules = gameProfile().names;
    // With no current frame the shown name is empty, and an empty line is laid out.
    const std::string shown = checkedName() ? checkGameName(*checkedName(), rules).shown : "";
    return layOutGameText(shown, gamePlace, rules.codes);
}

const GamePicture& MainWindow::gameViewPicture() const {
    GameTextLine line = gameViewLine();
    // The picture is drawn anew only when the laid-out line or the zoom differs from the kept one.
    // The glyphs are not compared, so whatever replaces glyphs_ must also drop drawnGameView_, as
    // LoadGameGlyphs does.
    if (!drawnGameView_ || drawnGameView_->line != line || drawnGameView_->zoom != gameZoom) {
        GamePicture picture = drawGameLine(line, glyphs_.picture, gameZoom);
        // The line is moved into the kept record only after drawGameLine has used it.
        drawnGameView_ = DrawnGameView{std::move(line), gameZoom, std::move(picture)};
    }
    return drawnGameView_->picture;
}

void MainWindow::LoadGameView() {
    // Three cases: nothing kept leaves the present values, a readable choice replaces all three,
    // and an unreadable one is reported.
    if (const auto kept = readGameViewChoice(settingsPlace_.folder)) {
        if (*kept) {
            gameViewShown = (*kept)->shown;
            gamePlace = (*kept)->place;
            gameZoom = (*kept)->zoom;
        } else {
            dialogs().message(kept->reason() + " The Game View shows the scoreboard row at 2x.");
        }
    }
    LoadGameGlyphs();
    statusNote = gameGlyphsNote;
}

void MainWindow::LoadGameGlyphs() {
    glyphs_ = loadGameGlyphs(pathOf(gameDir));
    gameGlyphsNote = glyphs_.note;
    // The kept picture was drawn with the old glyphs; without this, an unchanged line and zoom
    // would go on showing it.
    drawnGameView_.reset();
}

void MainWindow::saveGameViewChoice() {
    const GameViewChoice choice{gameViewShown, gamePlace, gameZoom};
    // The gly:: is needed: inside the class the plain name finds this method, which takes no
    // arguments.
    if (const Done saved = gly::saveGameViewChoice(settingsPlace_, choice); !saved)
        dialogs().message(saved.reason() + " The Game View keeps this choice for this run only.");
}

}  // namespace gly
