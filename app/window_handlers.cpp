// The Help menu, the view's options (Show Colour Codes, Loop Preview) and
// the Escape key, which the whole window shares.

#include "app/help_texts.h"
#include "app/main_window.h"

namespace gly {

bool MainWindow::filePanelOpen() const {
    return windowWidth == kWideWidth;
}

void MainWindow::userPressesEscape() {
    if (filePanelOpen())
        cmdcancel_Click();
    else if (loopPlaying())
        stopPlayback();
}

void MainWindow::mnuguide_Click() {
    dialogs().message(kQuickGuide, kQuickGuideTitle);
}

void MainWindow::mnuabout_Click() {
    dialogs().message(kAbout, kAboutTitle);
}

void MainWindow::mnushowcodes_Click() {
    showColourCodes = !showColourCodes;
}

void MainWindow::mnuloop_Click() {
    loopPreview = !loopPreview;
    leaveGreyedControl();
}

}  // namespace gly
