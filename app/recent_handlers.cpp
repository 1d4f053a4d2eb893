// File > Recent Framesets: remembering each frameset saved or loaded, and
// opening one again from the menu.

#include <filesystem>

#include "app/main_window.h"
#include "app/user_action.h"
#include "files/platform.h"

namespace gly {
namespace fs = std::filesystem;

void MainWindow::rememberFrameset(const fs::path& file) {
    std::error_code ec;
    const fs::path full = fs::absolute(file, ec).lexically_normal();
    recentFramesets = withRecentFrameset(std::move(recentFramesets), ec ? file : full);
    // A list that cannot be kept still serves this run; it is no reason to
    // interrupt a save or load that went well.
    if (!ports().settingsFolder.empty())
        static_cast<void>(saveRecentFramesets(ports().settingsFolder, recentFramesets));
}

std::string MainWindow::recentFramesetCaption(int index) const {
    return "&" + std::to_string(index + 1) + " " + textOf(recentFramesets.at(index));
}

bool MainWindow::recentFramesetExists(int index) const {
    std::error_code ec;
    return fs::is_regular_file(recentFramesets.at(index), ec);
}

void MainWindow::mnurecent_Click(int index) {
    if (!enabled("mnurecent") || index < 0 || index >= static_cast<int>(recentFramesets.size()))
        return;
    recentToOpen_ = recentFramesets[index];
    if (unsavedChangesSettled(AfterSave::OpenRecent))
        openRecentFrameset();
}

void MainWindow::openRecentFrameset() {
    const UserAction action(*this, "Load Frameset");
    if (takeFramesetFrom(recentToOpen_, textOf(recentToOpen_.filename())))
        cmdcancel_Click();
}

}  // namespace gly
