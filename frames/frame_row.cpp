/*
 * Splits an entry into coloured runs for a list to draw, asking the name check what the game shows
 * and whether it changes the name.
 */
#include "frames/frame_row.h"

#include "frames/frame_entry.h"
#include "name/game_name.h"
#include "name/palette.h"

namespace gly {

std::vector<ColouredRun> gameColouredRuns(const std::string& name) {
    std::vector<ColouredRun> runs;
    int colour = kWhite;
    for (size_t i = 0; i < name.size(); ++i) {
        // In "^^1" the first caret is drawn and the second starts a code; a caret at the very end
        // is drawn too.
        if (name[i] == '^' && i + 1 < name.size() && name[i + 1] != '^') {
            colour = paletteIndexOfCode(static_cast<unsigned char>(name[++i]));
            continue;
        }
        if (runs.empty() || runs.back().colour != colour)
            runs.push_back({"", colour});
        runs.back().text += name[i];
    }
    return runs;
}

FrameRow frameRow(const std::string& entry, bool showColourCodes, const GameNameRules& game) {
    const std::string name = FrameEntryToName(entry);
    if (name.empty())
        return {{{entry}}, false, {}};
    const GameNameCheck check = checkGameName(name, game);
    FrameRow row{{}, check.changed(), gameNameFindings(check)};
    if (showColourCodes) {
        row.runs.push_back({entry});
        return row;
    }
    // The name is the tail of the entry, so the sizes alone give the number and separator before
    // it.
    const std::string prefix = entry.substr(0, entry.size() - name.size());
    if (!prefix.empty())
        row.runs.push_back({prefix});
    for (ColouredRun& run : gameColouredRuns(check.shown)) row.runs.push_back(std::move(run));
    return row;
}

}  // namespace gly
