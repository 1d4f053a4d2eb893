#pragma once
// The file panel right of Line1: the file list File1, the folder list Dir1,
// the drive list Drive1, the path and file name boxes and the buttons
// cmdcancel and cmdopen (whose caption says whether it saves or loads).
// The lists show what the core read from the file system; choosing in them
// goes to the core, which moves the others.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/ui/view_context.h"

namespace gly {

class FilePanelView : public QObject {
  public:
    FilePanelView(ViewContext context, QWidget* window);

    void refresh();

  private:
    void buildControls();
    void connectLists();
    void connectBoxesAndButtons();
    void showPanel(bool open);
    void showDrives();
    void showFolders();
    void showFiles();
    void run(const HandlerRunner::Action& handler) { context_.runner.run(handler); }

    ViewContext context_;
    QWidget* panel_;
    QListWidget* files_ = nullptr;
    QListWidget* folders_ = nullptr;
    QComboBox* drives_ = nullptr;
    QLineEdit* path_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* open_ = nullptr;
    bool controlsMade_ = false;
    std::vector<std::string> shownFiles_;
    std::vector<FolderRow> shownFolders_;
    std::vector<std::string> shownDrives_;
};

}  // namespace gly
