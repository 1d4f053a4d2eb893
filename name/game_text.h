#pragma once
// Where and how the game draws a player name: the places a player looks at
// (the scoreboard row, the chat line, the kill message, the name under the
// crosshair), each as a line of glyph cells from the game's 16x16 glyph
// grid, with the colour of each and the place's cut. Sizes are in the
// game's 640x480 screen.

#include <string>
#include <string_view>
#include <vector>

#include "name/game_name.h"
#include "name/palette.h"

namespace gly {

enum class GamePlace { Scoreboard, Chat, Kill, Crosshair };
inline constexpr GamePlace kGamePlaces[] = {GamePlace::Scoreboard, GamePlace::Chat, GamePlace::Kill,
                                            GamePlace::Crosshair};

// "Scoreboard", "Chat line", ...: as the place selector offers it.
std::string_view placeTitle(GamePlace place);
// "scoreboard row", "chat line", ...: as a sentence names it.
std::string_view placeNoun(GamePlace place);

// The scoreboard row cuts a name at 17 visible characters; each icon
// beside it (objective carrier, out of lives) takes 2 more.
inline constexpr int kScoreboardCut = 17;
// The kill message cuts each name to 29 bytes, colour codes counted, and
// appends "^7".
inline constexpr int kKillNameBytes = 29;
// What the other text of a line says around the name.
inline const std::string kChatText = "Hello!";
inline const std::string kKillerName = "Enemy";

// One character the game draws: the glyph of `byte` stretched over a
// character box at (x, y), multiplied by `colour`.
struct GameGlyph {
    int x = 0, y = 0;
    unsigned char byte = 0;
    Rgb colour = 0xFFFFFF;
    bool operator==(const GameGlyph&) const = default;
};

// A place's line as the game draws it.
struct GameTextLine {
    GamePlace place = GamePlace::Scoreboard;
    int width = 0, height = 0;         // the strip of screen shown
    int boxWidth = 8, boxHeight = 16;  // one character's box
    Rgb background = 0;
    std::vector<GameGlyph> glyphs;  // spaces are not drawn
    int cutX = -1;                  // where the place cut the name; -1 when it did not
    int dropped = 0;                // the name's visible characters the place drops
    bool operator==(const GameTextLine&) const = default;
};

// How the game reads colour codes when it draws: RTCW takes "^" with any
// byte but NUL and "^", iortcw only "^" with a letter or digit.
bool isDrawnCode(std::string_view text, size_t at, GameNameRules::Codes codes);

// The characters the game draws of `text`: codes not counted.
int visibleCharacters(std::string_view text, GameNameRules::Codes codes);

// The line a place draws for the name other players receive (`shownName`,
// the name after the game's cleaning).
GameTextLine layOutGameText(std::string_view shownName, GamePlace place,
                            GameNameRules::Codes codes);

// "The scoreboard row drops 4 characters." or empty when nothing is cut.
std::string cutNote(const GameTextLine& line);

}  // namespace gly
