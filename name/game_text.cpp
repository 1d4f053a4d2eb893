#include "name/game_text.h"

#include <algorithm>
#include <climits>

namespace gly {
namespace {

constexpr int kMargin = 8;  // screen left of the text and right of it
constexpr Rgb kWhiteText = 0xFFFFFF;

bool isLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Draws `text` from the pen as the game's grid text does: a code changes the
// colour (or, with `forceWhite`, only is skipped), a space moves the pen
// without a glyph, and at most `maxChars` characters are drawn.
struct Pen {
    GameTextLine& line;
    GameNameRules::Codes codes;
    int x;
    int y;
    Rgb colour = kWhiteText;
    bool forceWhite = false;

    int write(std::string_view text, int maxChars = INT_MAX) {
        int drawn = 0;
        for (size_t i = 0; i < text.size() && drawn < maxChars; ++i) {
            if (isDrawnCode(text, i, codes)) {
                if (!forceWhite)
                    colour =
                        kPaletteRgb[paletteIndexOfCode(static_cast<unsigned char>(text[i + 1]))];
                ++i;
                continue;
            }
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte != ' ')
                line.glyphs.push_back({x, y, byte, colour});
            x += line.boxWidth;
            ++drawn;
        }
        return drawn;
    }
};

// The visible characters of `text` that begin before byte `end`.
int visibleBefore(std::string_view text, size_t end, GameNameRules::Codes codes) {
    int count = 0;
    for (size_t i = 0; i < text.size() && i < end; ++i) {
        if (isDrawnCode(text, i, codes))
            ++i;
        else
            ++count;
    }
    return count;
}

GameTextLine lineOf(GamePlace place, int boxHeight, Rgb background) {
    GameTextLine line;
    line.place = place;
    line.boxHeight = boxHeight;
    line.height = boxHeight + kMargin;
    line.background = background;
    return line;
}

void fitWidth(GameTextLine& line, int textWidth) {
    line.width = kMargin + textWidth + kMargin;
}

GameTextLine scoreboardRow(std::string_view name, GameNameRules::Codes codes) {
    GameTextLine line = lineOf(GamePlace::Scoreboard, 16, 0x202634);
    Pen pen{line, codes, kMargin, kMargin / 2};
    pen.write(name, kScoreboardCut);
    fitWidth(line, kScoreboardCut * line.boxWidth);
    line.dropped = std::max(0, visibleCharacters(name, codes) - kScoreboardCut);
    if (line.dropped > 0)
        line.cutX = pen.x;
    return line;
}

// The say line as the server sends it: "NAME^7: ^2text"; the client takes
// every byte 0x19 out of it first.
GameTextLine chatLine(std::string_view name, GameNameRules::Codes codes) {
    GameTextLine line = lineOf(GamePlace::Chat, 8, 0x3A1414);
    std::string text = std::string(name) + "^7: ^2" + kChatText;
    std::erase(text, '\x19');
    Pen pen{line, codes, kMargin, kMargin / 2};
    fitWidth(line, pen.write(text) * line.boxWidth);
    return line;
}

// The obituary: the name cut to 29 bytes with "^7" appended, so a cut
// that leaves a lone caret draws it.
GameTextLine killMessage(std::string_view name, GameNameRules::Codes codes) {
    GameTextLine line = lineOf(GamePlace::Kill, 8, 0x101010);
    const std::string_view kept = name.substr(0, std::min<size_t>(name.size(), kKillNameBytes));
    Pen pen{line, codes, kMargin, kMargin / 2};
    int drawn = pen.write(std::string(kept) + "^7");
    line.dropped = visibleCharacters(name, codes) - visibleBefore(name, kKillNameBytes, codes);
    if (kept.size() < name.size())
        line.cutX = pen.x;
    drawn += pen.write(" was killed by " + kKillerName + "^7");
    fitWidth(line, drawn * line.boxWidth);
    return line;
}

// The name under the crosshair: its codes are skipped and it is all white.
GameTextLine crosshairName(std::string_view name, GameNameRules::Codes codes) {
    GameTextLine line = lineOf(GamePlace::Crosshair, 16, 0x283020);
    Pen pen{line, codes, kMargin, kMargin / 2};
    pen.forceWhite = true;
    fitWidth(line, pen.write(name) * line.boxWidth);
    return line;
}

}  // namespace

std::string_view placeTitle(GamePlace place) {
    switch (place) {
        case GamePlace::Scoreboard:
            return "Scoreboard";
        case GamePlace::Chat:
            return "Chat line";
        case GamePlace::Kill:
            return "Kill message";
        case GamePlace::Crosshair:
            return "Crosshair";
    }
    return {};
}

std::string_view placeNoun(GamePlace place) {
    switch (place) {
        case GamePlace::Scoreboard:
            return "scoreboard row";
        case GamePlace::Chat:
            return "chat line";
        case GamePlace::Kill:
            return "kill message";
        case GamePlace::Crosshair:
            return "name under the crosshair";
    }
    return {};
}

bool isDrawnCode(std::string_view text, size_t at, GameNameRules::Codes codes) {
    if (text[at] != '^' || at + 1 >= text.size())
        return false;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (codes == GameNameRules::Codes::LetterOrDigit)
        return isLetterOrDigit(next);
    return next != '\0' && next != '^';
}

int visibleCharacters(std::string_view text, GameNameRules::Codes codes) {
    return visibleBefore(text, text.size(), codes);
}

GameTextLine layOutGameText(std::string_view shownName, GamePlace place,
                            GameNameRules::Codes codes) {
    switch (place) {
        case GamePlace::Scoreboard:
            return scoreboardRow(shownName, codes);
        case GamePlace::Chat:
            return chatLine(shownName, codes);
        case GamePlace::Kill:
            return killMessage(shownName, codes);
        case GamePlace::Crosshair:
            return crosshairName(shownName, codes);
    }
    return {};
}

std::string cutNote(const GameTextLine& line) {
    if (line.dropped <= 0)
        return {};
    const std::string noun(placeNoun(line.place));
    return "The " + noun + " drops " + std::to_string(line.dropped) +
           (line.dropped == 1 ? " character." : " characters.");
}

}  // namespace gly
