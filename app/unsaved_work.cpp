// Unsaved work: what was last saved or loaded, the caption's mark, the
// question before changes are lost, saving straight to the frameset's file,
// and quitting.

#include <algorithm>

#include "app/main_window.h"
#include "files/frameset.h"

namespace gly {
namespace {

const std::string kUnsavedMark = " *";

// The slots a save writes: 0 to N.
std::span<const TimeSlot> savedSlots(const FrameList& frames) {
    // With 3 frames this gives slots 0 to 3, four in all; the cap keeps a full list from asking
    // for more than kMaxFrames slots.
    return std::span(frames.times()).first(std::min(frames.count() + 1, kMaxFrames));
}

}  // namespace

void MainWindow::markSaved(const std::filesystem::path& file) {
    const auto slots = savedSlots(frames);
    // Entries and times are copied, so later edits leave this state alone and can be compared with
    // it.
    saved_ = std::make_shared<const SavedFrameset>(
        SavedFrameset{file, frames.entries(), {slots.begin(), slots.end()}});
}

void MainWindow::becomeUntitled() {
    saved_.reset();
    caption = titlePrefix + kUntitled;
}

// An untitled list holds unsaved work while it has frames.
bool MainWindow::hasUnsavedChanges() const {
    if (!saved_)
        return frameCount() > 0;
    // Slots past the saved ones are not compared: a time left there does not count as a change.
    return frames.entries() != saved_->entries ||
           !std::ranges::equal(savedSlots(frames), saved_->times);
}

std::string MainWindow::windowCaption() const {
    // The mark is added on reading and not stored in the caption.
    return hasUnsavedChanges() ? caption + kUnsavedMark : caption;
}

std::string MainWindow::framesetName() const {
    return saved_ ? saved_->file.filename().string() : kUntitled;
}

bool MainWindow::saveToFile(const std::filesystem::path& file) {
    // A failed save returns before markSaved, so the changes still count as unsaved.
    if (const Done saved = SaveFrameset(file, frames.entries(), frames.times()); !saved) {
        dialogs().message(saved.reason());
        return false;
    }
    markSaved(file);
    rememberFrameset(file);
    return true;
}

// True means the caller may go on at once. False means the user cancelled, the save failed, or an
// untitled list went to the save panel; in that last case `then` is kept in afterSave_ as the
// action to take up later.
bool MainWindow::unsavedChangesSettled(AfterSave then) {
    if (!hasUnsavedChanges())
        return true;
    switch (dialogs().askToSave("Save changes to " + framesetName() + "?")) {
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            return false;
        case SaveChoice::Save:
            break;
    }
    // A list that has a file is saved within this call, so the caller's action needs no
    // postponing.
    if (saved_) {
        if (!saveToFile(framesetFile()))
            return false;
        restartStep();
        return true;
    }
    mnufilesave_Click();
    afterSave_ = then;
    return false;
}

void MainWindow::continueAfterSave(AfterSave then) {
    restartStep();
    switch (then) {
        case AfterSave::Load:
            mnufileload_Click();
            break;
        case AfterSave::OpenRecent:
            openRecentFrameset();
            break;
        case AfterSave::Clear:
        case AfterSave::New:
            clearList();
            break;
        case AfterSave::Import:
            chooseScriptToImport();
            break;
        case AfterSave::Quit:
            programEnded = true;
            break;
        case AfterSave::Nothing:
            break;
    }
}

void MainWindow::mnufilesavedirect_Click() {
    if (saved_)
        saveToFile(framesetFile());
    else
        mnufilesave_Click();
}

void MainWindow::mnuexit_Click() {
    // For an untitled list the answer Save gives false here, and the program ends through
    // continueAfterSave with AfterSave::Quit instead.
    if (unsavedChangesSettled(AfterSave::Quit))
        programEnded = true;
}

}  // namespace gly
