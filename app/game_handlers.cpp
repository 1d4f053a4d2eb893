// Options > Game: the game whose rules the checks follow, kept between runs.

#include "app/main_window.h"
#include "files/settings.h"

namespace gly {

// Choosing the game already in force does nothing, so the settings are not written again.
void MainWindow::mnugame_Click(GameId chosen) {
    if (chosen == game)
        return;
    game = chosen;
    // The choice is already in force here, so a failed save loses only the keeping of it for the
    // next run.
    if (const Done saved = saveGameChoice(settingsPlace_, game); !saved) {
        dialogs().message(saved.reason() + " Glyphane will check names for " + gameProfile().title +
                          " for this run only.");
    }
}

void MainWindow::LoadGameChoice() {
    const auto chosen = readGameChoice(settingsPlace_.folder);
    if (!chosen)
        return;
    // A kept choice that can't be read is reported, and the game stays as it was.
    if (!*chosen) {
        dialogs().message(chosen->reason() + " Glyphane checks names for " +
                          defaultGameProfile().title + ".");
        return;
    }
    game = **chosen;
}

}  // namespace gly
