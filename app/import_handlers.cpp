// "Import Script...": a name script read back into the frame list.

#include "app/main_window.h"
#include "app/user_action.h"
#include "files/platform.h"
#include "files/script_import.h"
#include "frames/frame_entry.h"

namespace gly {
namespace {

std::string fileNameOf(const std::filesystem::path& file) {
    return file.filename().string();
}

// Expects a script that importScript turned down: an empty one gets the first text, and any other
// is taken to have too many names. The import notes follow after a blank line if there are any.
std::string refusal(const std::filesystem::path& file, const ImportedScript& script) {
    std::string text;
    if (script.names.empty()) {
        text = "The script " + fileNameOf(file) + " sets no name.";
    } else {
        text = "The script " + fileNameOf(file) + " sets " + std::to_string(script.names.size()) +
               " names; the frame list holds at most " + std::to_string(kMaxFrames) + ".";
    }
    const std::string notes = importNotes(fileNameOf(file), script);
    return text + " Nothing was imported." + (notes.empty() ? "" : "\n\n" + notes);
}

}  // namespace

void MainWindow::mnuimportscript_Click() {
    // The order matters: while the entry is greyed, the unsaved work is not asked about.
    if (enabled("mnuimportscript") && unsavedChangesSettled(AfterSave::Import))
        chooseScriptToImport();
}

void MainWindow::chooseScriptToImport() {
    // Without a chosen file nothing happens, and the frame list stays as it is.
    if (auto file = dialogs().fileToOpen(
            kImportTitle, pathFrom(ports().workingFolder, pathOf(gameDir)), kScriptPattern)) {
        importScript(*file);
    }
}

void MainWindow::importScript(const std::filesystem::path& file) {
    const Outcome<ImportedScript> read = importNameScript(file, gameProfile());
    if (!read) {
        dialogs().message(read.reason());
        return;
    }
    const ImportedScript& script = *read;
    // Checked before the undo step opens and before the list is touched, so a refused script
    // changes neither.
    if (script.names.empty() || script.names.size() > kMaxFrames) {
        dialogs().message(refusal(file, script));
        return;
    }
    std::vector<std::string> entries;
    std::vector<TimeSlot> times;
    for (size_t i = 0; i < script.names.size(); ++i) {
        // Entries are numbered from 1 while the index starts at 0: names[0] becomes frame 1. Times
        // are read by the same index, so the script must hold one for each name.
        entries.push_back(MakeFrameEntry(static_cast<int>(i) + 1, script.names[i]));
        times.emplace_back(script.times[i]);
    }
    // One undo step; the imported list is new, unsaved work.
    const UserAction action(*this, "Import Script");
    replaceFrameset(std::move(entries), times);
    // The list no longer belongs to the frameset file that was open, so it must not keep that
    // file's title.
    becomeUntitled();
    if (const std::string notes = importNotes(fileNameOf(file), script); !notes.empty())
        dialogs().message(notes);
}

}  // namespace gly
