// File > Recent Framesets: remembering each frameset saved or loaded, and
// opening one again from the menu.

#include <filesystem>

#include "app/main_window.h"
#include "app/user_action.h"
#include "files/platform.h"

namespace gly {
namespace fs = std::filesystem;

namespace {

const std::string kUnreadListKept =
    " It holds the list of recent framesets, so Glyphane leaves it as it is: the framesets of "
    "this run will not be offered in the next.";

}  // namespace

void MainWindow::LoadRecentFramesets() {
    RecentList list = readRecentList(ports().settingsFolder);
    recentFramesets = std::move(list.framesets);
    unreadRecentList_ = std::move(list.unreadable);
}

void MainWindow::rememberFrameset(const fs::path& file) {
    recentFramesets = withRecentFrameset(std::move(recentFramesets), fullPathOf(file));
    if (ports().settingsFolder.empty())
        return;
    if (unreadRecentList_) {
        if (!unreadRecentListTold_)
            dialogs().message(*unreadRecentList_ + kUnreadListKept);
        unreadRecentListTold_ = true;
        return;
    }
    // A list that cannot be kept still serves this run; it is no reason to
    // interrupt a save or load that went well.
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
