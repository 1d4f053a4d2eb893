#pragma once
// The platform ports for the desktop: modal Qt message and input boxes, and
// ending the process.

#include <QPointer>
#include <QWidget>

#include "app/ports.h"

namespace gly {

class QtDialogs : public Dialogs {
  public:
    // The boxes are centred on this window (none before it exists).
    void setParentWindow(QWidget* window) { parent_ = window; }

    // An OK-only box without icon, titled "Glyphane" unless a title is given.
    void message(const std::string& text, const std::string& title) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    // Qt's own file box, the same on every desktop.
    std::optional<std::filesystem::path> fileToOpen(const std::string& title,
                                                    const std::filesystem::path& folder,
                                                    const std::string& pattern) override;
    std::optional<ChosenFile> fileToSave(const std::string& title,
                                         const std::filesystem::path& folder,
                                         const std::string& suggestedName,
                                         const std::vector<std::string>& filters) override;
    std::optional<std::filesystem::path> folderToUse(const std::string& title,
                                                     const std::filesystem::path& folder) override;
    SaveChoice askToSave(const std::string& question) override;
    bool confirmReplace(const std::string& question) override;

  private:
    QPointer<QWidget> parent_;
};

class QtProcess : public Process {
  public:
    [[noreturn]] void exitNow() override;
};

}  // namespace gly
