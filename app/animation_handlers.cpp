// "Export Animation...": the frames as an animated picture of the scoreboard row.

#include "app/main_window.h"
#include "files/file_panel.h"
#include "files/platform.h"
#include "files/text_file.h"
#include "frames/frame_entry.h"

namespace gly {
namespace {

const std::string kNoFrames = "There are no frames to show in a picture.";
const std::string kSuggestedName = "name";

// Whether the file's name ends with the extension, letter case ignored:
// "UP.GIF" is a GIF on every system.
bool hasExtension(const std::filesystem::path& file, const std::string& extension) {
    return matchesPattern(textOf(file.filename()), "*" + extension);
}

// The pattern is built from the format's own extension, so an extension of ".gif" ends the line
// with "(*.gif)".
std::string filterOf(AnimationFormat format) {
    const AnimationFormatInfo& info = formatInfo(format);
    return info.title + " (*" + info.extension + ")";
}

}  // namespace

// Offers one filter for each format the encoder has and leaves the painting and writing to
// exportAnimation.
void MainWindow::mnuexportanimation_Click() {
    if (!offersAnimation())
        return;
    if (frameCount() == 0) {
        dialogs().message(kNoFrames);
        return;
    }
    const std::vector<AnimationFormat> formats = ports_.encoder->formats();
    std::vector<std::string> filters;
    filters.reserve(formats.size());
    // Filters go in the order of the formats, so the filter number the dialog gives back is also
    // the index of the format.
    for (AnimationFormat format : formats) filters.push_back(filterOf(format));
    // The suggested name carries the extension of the first format; front() needs the encoder to
    // offer at least one.
    const auto choice =
        dialogs().fileToSave(kAnimationTitle, ports().workingFolder,
                             kSuggestedName + formatInfo(formats.front()).extension, filters);
    // No choice, or a filter number past the list, ends the export without a message.
    if (choice && choice->filter < formats.size())
        exportAnimation(choice->file, formats[choice->filter]);
}

// Makes both checks itself, so a call that does not come through the menu handler is held to them
// too.
void MainWindow::exportAnimation(std::filesystem::path file, AnimationFormat format) {
    if (!offersAnimation())
        return;
    if (frameCount() == 0) {
        dialogs().message(kNoFrames);
        return;
    }
    const std::string extension = formatInfo(format).extension;
    // The extension is added, not exchanged: "up.png" exported with the extension ".gif" becomes
    // "up.png.gif".
    if (!hasExtension(file, extension))
        file += extension;
    std::vector<std::string> names;
    for (const std::string& entry : frames.entries()) names.push_back(FrameEntryToName(entry));
    const AnimationPlan plan = planAnimation(frames.times(), frameCount());
    // The whole picture is encoded in memory first, so a failed encoding ends here before the file
    // is touched.
    const Outcome<std::string> bytes = ports_.encoder->encode(paintFrames(plan, names), format);
    if (!bytes) {
        dialogs().message(bytes.reason());
        return;
    }
    if (const Done written = writeFileBytes(file, *bytes); !written) {
        dialogs().message(written.reason());
        return;
    }
    std::string message = animationMessage(plan, file.filename().string(), bytes->size());
    if (gameViewShown) {
        message += "\r\rDrawn as the Game View draws the " + std::string(placeNoun(gamePlace)) +
                   " at " + std::to_string(gameZoom) + "x. " + gameGlyphsNote;
    }
    dialogs().message(message, kAnimationTitle);
}

// With the Game View shown, the picture uses its place, zoom and glyphs; otherwise the window's
// painter draws the names.
IndexedAnimation MainWindow::paintFrames(const AnimationPlan& plan,
                                         const std::vector<std::string>& names) const {
    if (!gameViewShown)
        return paintAnimation(plan, names, *ports_.painter);
    const GameNameRules& rules = gameProfile().names;
    // One line for each name, in the same order, so a frame's index finds its line as it would
    // find its name.
    std::vector<GameTextLine> lines;
    lines.reserve(names.size());
    for (const std::string& name : names)
        lines.push_back(layOutGameText(checkGameName(name, rules).shown, gamePlace, rules.codes));
    return paintGameAnimation(plan, lines, glyphs_.picture, gameZoom);
}

}  // namespace gly
