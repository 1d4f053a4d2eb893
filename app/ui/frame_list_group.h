#pragma once
// The frame list's group (frmframes): the frame list, the name field, the
// time field, the buttons that add, copy and delete a frame, and the effect
// controls below Line6. User edits and clicks go to the core; the refresh
// shows the core's texts, entries and selection.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <string>
#include <string_view>

#include "app/ui/view_context.h"
#include "frames/ui/frame_list_widget.h"

namespace gly {

class FrameListGroup : public QObject {
  public:
    FrameListGroup(ViewContext context, QWidget* window);

    void refresh();

  private:
    void connectList();
    void connectButton(std::string_view name, void (MainWindow::*handler)());
    QLineEdit* connectTextBox(std::string_view name,
                              void (MainWindow::*userEdits)(const std::string&));
    void run(const HandlerRunner::Action& handler) { context_.runner.run(handler); }

    ViewContext context_;
    QWidget* group_;
    FrameListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* time_ = nullptr;
    QComboBox* effects_ = nullptr;
    QLabel* fxLabel_ = nullptr;
    QLineEdit* fxValue_ = nullptr;
};

}  // namespace gly
