#pragma once
// The group "Frame List" (frmframes): the frame list, the name field, the
// time field, the buttons Add, Copy and Del, and the effect controls under
// "Generate Effects". User edits and clicks go to the core; the refresh shows
// the core's texts, entries and selection.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/view_context.h"
#include "frames/ui/frame_list_widget.h"

namespace gly {

class FrameListGroup : public QObject {
  public:
    FrameListGroup(ViewContext context, QWidget* window);

    void refresh();

  private:
    void buildFrameControls();
    void buildEffectControls();
    void connectList();
    QPushButton* addButton(const char* name, const char* caption, int left, int top,
                           Control control, HandlerRunner::Action handler);
    QLabel* addLabel(const char* name, const char* caption, int left, int top);
    QLineEdit* addTextBox(const char* name, const QFont& font, int left, int top, int width,
                          int height, Control control,
                          std::function<void(const std::string&)> userEdits);
    void run(const HandlerRunner::Action& handler) { context_.runner.run(handler); }

    ViewContext context_;
    QGroupBox* group_;
    FrameListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* time_ = nullptr;
    QComboBox* effects_ = nullptr;
    QLabel* fxLabel_ = nullptr;
    QLineEdit* fxValue_ = nullptr;
};

}  // namespace gly
