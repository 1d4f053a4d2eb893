#pragma once
// One user action, recorded as one undo step when it changed what the user
// edits. Only the outermost action records: the handlers it runs nested are
// part of it.

#include <optional>
#include <string>

#include "app/main_window.h"

namespace gly {

class MainWindow::UserAction {
  public:
    // A step of kind Select records only a change of the frames' texts or
    // times; `run` names a run of edits that join into one step.
    UserAction(MainWindow& window, std::string name, StepKind kind = StepKind::Edit,
               std::string run = {});
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

    // The step starts from this earlier state (a drag's press).
    void startFrom(const EditorSnapshot& state) {
        if (before_)
            before_ = state;
    }

  private:
    MainWindow& window_;
    std::string name_;
    StepKind kind_;
    std::string run_;
    std::optional<EditorSnapshot> before_;
};

}  // namespace gly
