// Placeholder: the eight generators are being built.
#include "app/main_window.h"
namespace gly {
void MainWindow::RightScrollOn() {}
void MainWindow::RightScrollOff() {}
void MainWindow::LeftScrollOn() {}
void MainWindow::LeftScrollOff() {}
void MainWindow::LeftColourLoop() {}
void MainWindow::RightColourLoop() {}
void MainWindow::Reintegrate() {}
void MainWindow::Disintegrate() {}
}  // namespace gly
