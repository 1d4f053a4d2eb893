// Placeholder: the files subsystem is being built.
#include "app/main_window.h"
namespace gly {
// Empty bodies: each handler here returns at once and changes no state, yet the linker finds the
// definition that a call or a handler table needs.
void MainWindow::mnufileload_Click() {}
void MainWindow::mnufilesave_Click() {}
void MainWindow::mnufileexport_Click() {}
void MainWindow::mnuchangebind_Click() {}
void MainWindow::cmdopen_Click() {}
void MainWindow::cmdcancel_Click() {}
void MainWindow::Drive1_Change() {}
void MainWindow::Dir1_Change() {}
void MainWindow::File1_Click() {}
void MainWindow::File1_DblClick() {}
void MainWindow::File1_PathChange() {}
void MainWindow::txtpath_KeyPress(int) {}
}  // namespace gly
