#include "name/game_name.h"

#include <algorithm>

#include "name/palette.h"

namespace gly {
namespace {

constexpr int kMaxBlankRun = 3;

bool isBlackCode(unsigned char codeChar) {
    return paletteIndexOfCode(codeChar) == kBlack;
}

// The engine strips bytes above 127 before the game cleans the name.
std::string stripHighBytes(const std::string& name, std::vector<GameNameRule>& rules) {
    std::string kept;
    for (unsigned char c : name) {
        if (c > 127)
            continue;
        kept += static_cast<char>(c);
    }
    if (kept.size() != name.size())
        rules.push_back(GameNameRule::HighBytes);
    return kept;
}

// The game's cleaning pass, one character or colour code at a time.
std::string cleanName(const std::string& in, std::vector<GameNameRule>& rules) {
    std::string out;
    int blankRun = 0;
    bool visible = false;
    auto note = [&](GameNameRule rule) {
        if (std::find(rules.begin(), rules.end(), rule) == rules.end())
            rules.push_back(rule);
    };
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '^') {
            if (i + 1 == in.size()) {
                note(GameNameRule::TrailingCaret);
                break;
            }
            const char code = in[++i];
            if (isBlackCode(static_cast<unsigned char>(code))) {
                note(GameNameRule::BlackCode);
                continue;
            }
            if (out.size() + 2 > kGameNameBytes) {
                note(GameNameRule::TooLong);
                break;
            }
            out += c;
            out += code;
            blankRun = 0;
            continue;
        }
        if (c == ' ') {
            if (out.empty()) {
                note(GameNameRule::LeadingBlanks);
                continue;
            }
            if (++blankRun > kMaxBlankRun) {
                note(GameNameRule::LongBlankRun);
                continue;
            }
        } else {
            blankRun = 0;
        }
        if (out.size() + 1 > kGameNameBytes) {
            note(GameNameRule::TooLong);
            break;
        }
        out += c;
        visible = visible || c != ' ';  // only a character kept makes the name visible
    }
    if (!visible) {
        note(GameNameRule::NothingVisible);
        return kUnnamedPlayer;
    }
    return out;
}

// "23 of 35 bytes"
std::string bytesOfLimit(const GameNameCheck& check) {
    return std::to_string(check.bytes) + " of " + std::to_string(kGameNameBytes) + " bytes";
}

}  // namespace

GameNameCheck checkGameName(const std::string& name) {
    GameNameCheck check;
    if (name.find_first_of("\\;\"") != std::string::npos) {
        check.rules = {GameNameRule::ForbiddenCharacter};
        check.shown = kUnnamedPlayer;
        check.bytes = static_cast<int>(check.shown.size());
        return check;
    }
    const std::string filtered = stripHighBytes(name, check.rules);
    check.shown = cleanName(filtered, check.rules);
    std::sort(check.rules.begin(), check.rules.end());
    check.bytes = static_cast<int>(check.shown.size());
    return check;
}

std::string describe(GameNameRule rule) {
    switch (rule) {
        case GameNameRule::ForbiddenCharacter:
            return "holds \\, ; or a double quote: the game refuses it";
        case GameNameRule::HighBytes:
            return "characters above 127 are stripped";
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
