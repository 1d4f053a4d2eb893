// Start-up's search for the game folder: the settings file, or the drive
// prompt and the search, with what the user is told on the way.

#include "app/main_window.h"
#include "files/game_search.h"
#include "files/platform.h"
#include "files/settings.h"

namespace gly {
namespace {

namespace fs = std::filesystem;

const std::string kSearchAgain = " Glyphane will look for Return to Castle Wolfenstein again.";

// The game folder the settings file in `folder` names; nullopt when there is
// no file or it cannot be used, in which case the user is told why.
std::optional<std::string> savedGameDir(const fs::path& folder, const Ports& ports) {
    const auto saved = readSettings(folder);
    if (!saved)
        return std::nullopt;
    if (!*saved) {
        ports.dialogs.message(saved->reason() + kSearchAgain);
        return std::nullopt;
    }
    if ((*saved)->empty()) {
        ports.dialogs.message("The settings file " + (folder / kSettingsFileName).string() +
                              " names no game folder, so scripts will be exported to the "
                              "working folder " +
                              ports.workingFolder.string() + ".");
    }
    return **saved;
}

// Told when the game folder cannot be kept in gly.cfg.
std::string forThisRunOnly(const Done& saved, const std::string& gameDir) {
    return saved.reason() + " Glyphane will use the game folder " + gameDir + " for this run only.";
}

// Asks for the drive and searches it, asking again while the answer gives no
// game; the full path of the game file found, nullopt when the user cancels
// or answers nothing.
std::optional<fs::path> searchForGame(const Ports& ports) {
    std::string prompt = drivePromptShown();
    std::string defaultAnswer = kDefaultDrive;
    for (;;) {
        const auto answer = ports.dialogs.input(prompt, kDriveTitle, defaultAnswer);
        if (!answer || answer->empty())
            return std::nullopt;
        const auto root = searchRootFor(*answer, ports.workingFolder);
        if (root) {
            if (auto found = FindGameInstall(*root, ports.search))
                return found;
        }
        prompt = retryPrompt(*answer, root);
        defaultAnswer = *answer;
    }
}

}  // namespace

void MainWindow::LoadSettings() {
    settingsPlace_ =
        settingsPlaceOf(ports().workingFolder, ports().settingsFolder, ports().openingFrameset);
    if (auto saved = savedGameDir(settingsPlace_.folder, ports())) {
        gameDir = *saved;
        return;
    }
    const std::optional<fs::path> found = searchForGame(ports());
    if (!found) {
        dialogs().message(kGameMissingMessage);
        ports().process.exitNow();
        programEnded = true;
        return;
    }
    gameDir = folderOf(found->string());
    if (const Done saved = saveSettings(settingsPlace_, gameDir); !saved)
        dialogs().message(forThisRunOnly(saved, gameDir));
}

void MainWindow::mnugamefolder_Click() {
    const auto chosen =
        dialogs().folderToUse("Game Folder (in use: " + gameDir + ")", pathOf(gameDir));
    if (!chosen)
        return;
    if (const auto why = unkeepableReason(textOf(*chosen))) {
        dialogs().message(*why + " The game folder stays " + gameDir + ".");
        return;
    }
    const auto folder = gameFolderAt(*chosen);
    if (!folder) {
        dialogs().message(textOf(*chosen) + " holds no " + kGameFileName +
                          ", so it is no Return to Castle Wolfenstein game folder. The game "
                          "folder stays " +
                          gameDir + ".");
        return;
    }
    const std::string chosenDir = withTrailingSeparator(textOf(fullPathOf(*folder)));
    if (chosenDir == gameDir)
        return;
    gameDir = chosenDir;
    LoadGameGlyphs();
    if (const Done saved = saveSettings(settingsPlace_, gameDir); !saved) {
        dialogs().message(forThisRunOnly(saved, gameDir));
        return;
    }
    statusNote = "Scripts will be exported to " + gameDir + ". " + gameGlyphsNote;
}

}  // namespace gly
