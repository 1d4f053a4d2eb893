/*
 * Checks frames against a game's limits and words what it finds. exportRefusal looks for what
 * rules an export out; exportCheckSummary tells how the game will treat a script that is written.
 * Both collect Findings, a text with the numbers of the frames it is true of, and turn them into
 * sentences or list lines. An empty optional from either means that there is nothing to tell.
 */
#include "files/export_check.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "files/game_console.h"
#include "files/script_export.h"
#include "frames/frame_entry.h"
#include "name/game_name.h"

namespace gly {
namespace {

// The most frame numbers a line of the summary lists, and below it the most a refusal lists;
// numberList counts the rest.
constexpr size_t kNumbersSummed = 5;
constexpr size_t kNumbersRefused = 20;

// A finding of the checks: what the game does, and to which frames.
struct Finding {
    std::string text;
    std::vector<int> frames;  // numbered from 1
};

// "2, 3 and 4" / "2, 3, 4, 5, 6 and 7 more" (with at most `shown` numbers
// and `last` before the last one)
std::string numberList(const std::vector<int>& numbers, size_t shown, const std::string& last) {
    shown = std::min(numbers.size(), shown);
    std::string out;
    for (size_t i = 0; i < shown; ++i) {
        // `last` is used only when the whole list is shown, since a cut list gets its "and" from
        // the "more" part. {2, 3, 4} with " and " gives "2, 3 and 4"; twelve numbers with five
        // shown end in "6 and 7 more".
        if (i > 0)
            out += (i + 1 == shown && shown == numbers.size()) ? last : ", ";
        out += std::to_string(numbers[i]);
    }
    if (numbers.size() > shown)
        out += " and " + std::to_string(numbers.size() - shown) + " more";
    return out;
}

double timeAt(std::span<const TimeSlot> times, size_t i) {
    // A frame without a slot counts as time 0, so a short `times` is never read past its end.
    return i < times.size() ? timeOf(times[i]) : 0;
}

bool isWaitTime(double time) {
    // Both limits are themselves allowed: 0 and kLongestWait pass.
    return std::isfinite(time) && time >= 0 && time <= kLongestWait;
}

// Frames, numbered from 1, for which `test` holds.
template <class Test>
std::vector<int> framesWhere(size_t count, Test test) {
    std::vector<int> frames;
    for (size_t i = 0; i < count; ++i) {
        if (test(i))
            frames.push_back(static_cast<int>(i) + 1);
    }
    return frames;
}

// "Frames 2, 4 hold a name ..." / "Frame 2 holds a name ..."
std::string refusedSentence(const Finding& finding) {
    // Expects at least one frame. The finding's text brings its own full stop.
    const bool one = finding.frames.size() == 1;
    return std::string(one ? "Frame " : "Frames ") +
           numberList(finding.frames, kNumbersRefused, ", ") + (one ? " holds " : " hold ") +
           finding.text;
}

// What the console makes of the name in a frame line: the value "set" gives.
std::string nameTheGameSets(const std::string& name, const GameProfile& game) {
    return setCommandValue(consoleWords("set name " + consoleName(name)), game.set);
}

// Compares each name with what the game would keep of it, in two ways: the rules checkGameName
// reports, and the value the set command leaves. A frame can stand under several rules, and under
// at most one of the three set command lists. `changedFrames` is set here, whatever it held
// before.
std::vector<Finding> nameFindings(const std::vector<std::string>& entries, const GameProfile& game,
                                  int& changedFrames) {
    std::map<GameNameRule, std::vector<int>> framesByRule;
    std::vector<int> emptied;
    std::vector<int> shortened;
    std::vector<int> unsafeDropped;
    changedFrames = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string name = FrameEntryToName(entries[i]);
        const GameNameCheck check = checkGameName(name, game.names);
        const std::string set = nameTheGameSets(name, game);
        const int number = static_cast<int>(i) + 1;
        // The order of these tests decides the cause given. An empty result is tested first; then
        // a name that lost exactly " unsafe" ("a unsafe" set as "a"), where the game drops that
        // word; any other difference counts as shortened.
        if (set.empty() && !name.empty())
            emptied.push_back(number);
        else if (game.set.dropsUnsafe && set + " unsafe" == name)
            unsafeDropped.push_back(number);
        else if (set != name)
            shortened.push_back(number);
        // A frame counts as changed when either way shows a difference, and once only, so the
        // count can be smaller than the frames listed under the findings together.
        if (!check.changed() && set == name)
            continue;
        ++changedFrames;
        for (GameNameRule rule : check.rules) framesByRule[rule].push_back(number);
    }
    std::vector<Finding> findings;
    findings.reserve(framesByRule.size() + 2);
    // The map gives the rules in the order of their enum values, so the summary's order does not
    // depend on which frame broke a rule first.
    for (const auto& [rule, frames] : framesByRule) findings.push_back({describe(rule), frames});
    if (!emptied.empty())
        findings.push_back(
            {"a name of 255 bytes or more becomes an empty name in RTCW and "
             "Enemy Territory",
             emptied});
    if (!shortened.empty())
        findings.push_back(
            {"the game's set command drops the words of a name past its "
             "254th byte",
             shortened});
    if (!unsafeDropped.empty())
        findings.push_back({"the game's set command drops a last word \"unsafe\"", unsafeDropped});
    return findings;
}

// A frame can appear in more than one finding: a time of 1.5 is both too short and not whole.
std::vector<Finding> waitFindings(std::span<const TimeSlot> times, size_t count,
                                  const GameProfile& game) {
    std::vector<Finding> findings;
    // Findings without frames are left out, so an empty vector means that there is nothing to
    // report about times.
    auto add = [&](std::string text, std::vector<int> frames) {
        if (!frames.empty())
            findings.push_back({std::move(text), std::move(frames)});
    };
    add("times below 3 change the name faster than the window allows: at 0 or 1 the game may "
        "never send a name, and quick changes can get the player kicked for flooding",
        framesWhere(count, [&](size_t i) { return timeAt(times, i) < kMinimumTime; }));
    add("the game waits whole steps only and drops a time's fraction (12.5 waits 12)",
        framesWhere(count, [&](size_t i) {
            const double time = timeAt(times, i);
            // 12.5 differs from its floor of 12 and is listed; 12 is not.
            return time != std::floor(time);
        }));
    // A value of 0 or less turns this check off.
    if (game.renameEveryMs > 0) {
        // The needed time is rounded up and counts two units of time a frame, hence 500 and not
        // 1000: for 5000 ms at 20 frames a second, which is 100 frames, it says 5000 * 20 / 500 =
        // 200. The figure is for the text alone; the frames are picked by waitMilliseconds.
        add("the server takes one name change every " + std::to_string(game.renameEveryMs / 1000) +
                " seconds and holds back the names of frames that show for less (at the game's " +
                std::to_string(game.framesPerSecond) + " frames a second a time of " +
                std::to_string(int(std::ceil(game.renameEveryMs * game.framesPerSecond / 500.0))) +
                " or more is needed)",
            framesWhere(count, [&](size_t i) {
                return waitMilliseconds(game, timeAt(times, i)) < game.renameEveryMs;
            }));
    }
    return findings;
}

std::string sizeLine(size_t scriptBytes, size_t consoleBuffer) {
    const std::string size = "The script is " + std::to_string(scriptBytes) + " bytes; ";
    // A script of exactly the buffer's size is already too large. The other sentence relies on the
    // caller having found the script nearly as large as the buffer.
    if (scriptBytes >= consoleBuffer) {
        return size + "the game's console takes at most " + std::to_string(consoleBuffer) +
               ", so the game will not run it.";
    }
    return size + "so close to the console's " + std::to_string(consoleBuffer) +
           " bytes that key presses can be lost while it runs.";
}

std::string findingLines(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        text += "- " + finding.text + " (" + (finding.frames.size() == 1 ? "frame " : "frames ") +
                numberList(finding.frames, kNumbersSummed, " and ") + ")\n";
    }
    return text;
}

}  // namespace

// Needs `scriptLines` to hold kScriptHeadLines lines and then one for each entry, in the same
// order, as they are indexed without a check.
std::optional<std::string> exportRefusal(const std::vector<std::string>& entries,
                                         std::span<const TimeSlot> times,
                                         const std::vector<std::string>& scriptLines,
                                         const GameProfile& game) {
    const size_t count = entries.size();
    // All three tests run over every frame, so one message names every reason at once; a frame may
    // stand under several. Findings that no frame matches are skipped below.
    const std::vector<Finding> refused = {
        {"a name with a double quote, a line break or a null byte, which the game's console "
         "cannot read.",
         framesWhere(count, [&](size_t i) { return !fitsConsole(FrameEntryToName(entries[i])); })},
        {"a name so long that its script line would pass the " + std::to_string(game.consoleLine) +
             " bytes the game's console reads as one command; the console would run the rest "
             "as a command of its own.",
         framesWhere(count,
                     [&](size_t i) {
                         // A line of exactly consoleLine bytes still passes.
                         return scriptLines[kScriptHeadLines + i].size() > game.consoleLine;
                     })},
        {"a time the game cannot wait: below 0, above " + std::to_string(int64_t(kLongestWait)) +
             " or not a number.",
         framesWhere(count, [&](size_t i) { return !isWaitTime(timeAt(times, i)); })},
    };
    std::string text;
    for (const Finding& finding : refused) {
        if (!finding.frames.empty())
            text += refusedSentence(finding) + " ";
    }
    if (text.empty())
        return std::nullopt;
    return text + "Nothing was exported.";
}

// Does not repeat the tests of exportRefusal, and its closing words say that the script was
// written.
std::optional<std::string> exportCheckSummary(const std::vector<std::string>& entries,
                                              std::span<const TimeSlot> times, size_t scriptBytes,
                                              const GameProfile& game) {
    int changedFrames = 0;
    const std::vector<Finding> names = nameFindings(entries, game, changedFrames);
    const std::vector<Finding> waits = waitFindings(times, entries.size(), game);
    // Exactly the nearly full size does not count yet; only more does.
    const bool sizeMatters = scriptBytes > consoleNearlyFullBytes(game.consoleBuffer);
    if (names.empty() && waits.empty() && !sizeMatters)
        return std::nullopt;

    std::string text;
    if (!names.empty()) {
        text = "The game will show " + std::to_string(changedFrames) + " of " +
               std::to_string(entries.size()) + " frames differently:\n" + findingLines(names);
    }
    if (!waits.empty()) {
        // Each section ends in a line break, so one more before the next leaves a blank line
        // between them; the first section gets none.
        text += (text.empty() ? "" : "\n") + std::string("The game will wait otherwise:\n") +
                findingLines(waits);
    }
    if (sizeMatters)
        text += (text.empty() ? "" : "\n") + sizeLine(scriptBytes, game.consoleBuffer) + "\n";
    text += "\nThe script was written as it is.";
    return text;
}

}  // namespace gly
