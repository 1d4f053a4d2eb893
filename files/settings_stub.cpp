// Placeholder: start-up's game search is being built.
#include "app/main_window.h"
namespace gly {
void MainWindow::LoadSettings() { gameDir = ""; }
}  // namespace gly
