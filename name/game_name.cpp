/*
 * Predicts how a game will keep a player name and collects the rules that applied. A refused
 * character ends the check at once. Otherwise high bytes are filtered, the kick limits are tested
 * on what remains, and the cleaning pass builds the shown text. These steps share one list of
 * rules, which is sorted at the end so that the status line can take the first entry as the most
 * important.
 */
#include "name/game_name.h"

#include <algorithm>

#include "name/palette.h"

namespace gly {
namespace {

constexpr int kMaxBlankRun = 3;

bool isBlackCode(unsigned char codeChar) {
    return paletteIndexOfCode(codeChar) == kBlack;
}

bool isLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Keeps one entry per rule: a name with five stripped bytes still lists the rule once.
void note(std::vector<GameNameRule>& rules, GameNameRule rule) {
    if (std::find(rules.begin(), rules.end(), rule) == rules.end())
        rules.push_back(rule);
}

// The engine strips bytes above 127 (or only the control ones) when the
// name is set; ET sends the kept ones to other players as dots.
std::string filterHighBytes(const std::string& name, GameNameRules::HighBytes highBytes,
                            std::vector<GameNameRule>& rules) {
    using HighBytes = GameNameRules::HighBytes;
    std::string kept;
    for (unsigned char c : name) {
        if (c <= 127) {
            kept += static_cast<char>(c);
        } else if (highBytes == HighBytes::Stripped) {
            note(rules, GameNameRule::HighBytes);
        } else if (c <= 0xA0 || c == 0xFF) {
            note(rules, GameNameRule::ControlHighBytes);
        } else if (highBytes == HighBytes::LatinAsDots) {
            note(rules, GameNameRule::DottedHighBytes);
            kept += '.';
        } else {
            kept += static_cast<char>(c);
        }
    }
    return kept;
}

// The game's cleaning pass, one character or colour code at a time.
std::string cleanName(const std::string& in, const GameNameRules& game,
                      std::vector<GameNameRule>& rules) {
    const bool byteByByte = game.codes == GameNameRules::Codes::LetterOrDigit;
    std::string out;
    int blankRun = 0;
    bool visible = false;
    bool inputStart = true;  // only blanks read so far
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        const bool lastByte = i + 1 == in.size();
        // A caret starts a code only when a byte follows, which also keeps in[i + 1] in range.
        // With AnyByte "^^" is a code; with LetterOrDigit its first caret is plain text.
        const bool code = c == '^' && !lastByte &&
                          (!byteByByte || isLetterOrDigit(static_cast<unsigned char>(in[i + 1])));
        if (c == '^' && lastByte && !byteByByte) {
            note(rules, GameNameRule::TrailingCaret);
            break;
        }
        if (code) {
            inputStart = false;
            const char codeChar = in[++i];
            // A removed code leaves blankRun as it is, so two blanks on either side of it count as
            // a run of four and the last one is dropped.
            if (game.removesBlack && isBlackCode(static_cast<unsigned char>(codeChar))) {
                note(rules, GameNameRule::BlackCode);
                continue;
            }
            // With 34 bytes kept, a code would make 36, so the pass stops here. LetterOrDigit
            // still adds the caret alone as byte 35.
            if (out.size() + 2 > kGameNameBytes) {
                if (byteByByte && out.size() < kGameNameBytes)
                    out += c;
                note(rules, GameNameRule::TooLong);
                break;
            }
            out += c;
            out += codeChar;
            blankRun = 0;
            continue;
        }
        if (c == ' ') {
            // The two tests differ after a removed black code at the start: out is still empty, so
            // AnyByte drops the next blank, but inputStart is already false, so LetterOrDigit
            // keeps it.
            if (byteByByte ? inputStart : out.empty()) {
                note(rules, GameNameRule::LeadingBlanks);
                continue;
            }
            if (++blankRun > kMaxBlankRun) {
                note(rules, GameNameRule::LongBlankRun);
                continue;
            }
        } else {
            blankRun = 0;
            inputStart = false;
        }
        if (out.size() + 1 > kGameNameBytes) {
            note(rules, GameNameRule::TooLong);
            break;
        }
        out += c;
        visible = visible || c != ' ';  // only a character kept makes the name visible
    }
    // Codes and blanks do not count as visible, so a name made only of them is replaced whole.
    if (!visible) {
        note(rules, GameNameRule::NothingVisible);
        return kUnnamedPlayer;
    }
    return out;
}

// "23 of 35 bytes"
std::string bytesOfLimit(const GameNameCheck& check) {
    return std::to_string(check.bytes) + " of " + std::to_string(kGameNameBytes) + " bytes";
}

}  // namespace

GameNameCheck checkGameName(const std::string& name, const GameNameRules& rules) {
    GameNameCheck check;
    if (name.find_first_of("\\;\"") != std::string::npos) {
        check.rules = {GameNameRule::ForbiddenCharacter};
        // Placed in front by hand, because this path returns before the sort below.
        if (rules.kicksBadNames)
            check.rules.insert(check.rules.begin(), GameNameRule::Kicked);
        check.shown = kUnnamedPlayer;
        check.bytes = static_cast<int>(check.shown.size());
        return check;
    }
    // Must run before the cleaning, since stripping can join bytes: a caret, a stripped byte and
    // "1" become the code "^1".
    const std::string filtered = filterHighBytes(name, rules.highBytes, check.rules);
    // Measures the length before cleaning: 34 letters plus a black code are 36 bytes, so Kicked is
    // noted even where the code is then removed and 34 bytes are shown.
    if (rules.kicksBadNames && (filtered.empty() || filtered.size() > kGameNameBytes))
        check.rules.push_back(GameNameRule::Kicked);
    check.shown = cleanName(filtered, rules, check.rules);
    // Sorts by the order of the enumerators, so reordering GameNameRule changes which sentence the
    // status line shows.
    std::sort(check.rules.begin(), check.rules.end());
    check.bytes = static_cast<int>(check.shown.size());
    return check;
}

std::string describe(GameNameRule rule) {
    // The sentences spell out the values of kGameNameBytes and kMaxBlankRun, so they must change
    // together with them.
    switch (rule) {
        case GameNameRule::Kicked:
            return "the server kicks the player for this name";
        case GameNameRule::ForbiddenCharacter:
            return "holds \\, ; or a double quote: the game refuses it";
        case GameNameRule::HighBytes:
            return "characters above 127 are stripped";
        case GameNameRule::ControlHighBytes:
            return "characters 128 to 160 and 255 are stripped";
        case GameNameRule::DottedHighBytes:
            return "characters above 160 reach other players as dots";
        case GameNameRule::LeadingBlanks:
            return "leading blanks are dropped";
        case GameNameRule::TrailingCaret:
            return "a caret at the end is dropped";
        case GameNameRule::BlackCode:
            return "black colour codes are removed";
        case GameNameRule::LongBlankRun:
            return "more than three blanks in a row are cut";
        case GameNameRule::TooLong:
            return "longer than 35 bytes: the end is cut";
        case GameNameRule::NothingVisible:
            return "nothing visible: shows as UnnamedPlayer";
    }
    return {};
}

std::string gameNameStatus(const GameNameCheck& check) {
    std::string status = "In game: " + bytesOfLimit(check);
    // front() needs a non-empty list, which is what changed() tests.
    if (check.changed())
        status += " - " + describe(check.rules.front());
    return status;
}

std::string gameNameFindings(const GameNameCheck& check) {
    if (!check.changed())
        return {};
    std::string findings = "The game shows \"" + check.shown + "\" (" + bytesOfLimit(check) + "):";
    for (GameNameRule rule : check.rules) findings += "\n- " + describe(rule);
    return findings;
}

}  // namespace gly
