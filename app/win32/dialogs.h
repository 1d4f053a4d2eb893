#pragma once
// The core's message and input boxes as Windows boxes with the program's
// title, owned by the main window. Counts the boxes shown, so that the view
// can tell when a focus move opened one.

#include <windows.h>

#include "app/ports.h"

namespace gly::win32 {

class Win32Dialogs : public Dialogs {
  public:
    void setOwner(HWND owner) { owner_ = owner; }
    void message(const std::string& text, const std::string& title = {}) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::filesystem::path> fileToOpen(const std::string& title,
                                                    const std::filesystem::path& folder,
                                                    const std::string& pattern) override;
    std::optional<ChosenFile> fileToSave(const std::string& title,
                                         const std::filesystem::path& folder,
                                         const std::string& suggestedName,
                                         const std::vector<std::string>& filters) override;
    // The system's folder box; the input box where COM cannot make it.
    std::optional<std::filesystem::path> folderToUse(const std::string& title,
                                                     const std::filesystem::path& folder) override;
    // The system's message box with the buttons renamed.
    SaveChoice askToSave(const std::string& question) override;
    bool confirmReplace(const std::string& question) override;
    unsigned shown() const { return shown_; }

  protected:
    void countShown() { ++shown_; }

  private:
    HWND owner_ = nullptr;
    unsigned shown_ = 0;
};

class Win32Process : public Process {
  public:
    void exitNow() override;
};

// Runs a modal loop for `window` until `done` is set: the owner is disabled
// meanwhile, and the dialog keys (Tab, Enter, Escape) work in it.
void runModal(HWND owner, HWND window, const bool& done);

}  // namespace gly::win32
