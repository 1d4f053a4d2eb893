#pragma once
// The games a script can be made for, each with the rules that decide how it
// takes the script and the names in it. RTCW 1.4 is the default.

#include <cstddef>
#include <span>
#include <string>

#include "files/game_console.h"
#include "name/game_name.h"

namespace gly {

enum class GameId { Rtcw, Iortcw, EnemyTerritory, EtLegacy };

struct GameProfile {
    GameId id;
    std::string title;  // as the Game menu shows it
    std::string key;    // as the game choice file stores it
    GameNameRules names;
    size_t consoleLine;    // the longest command the console runs whole
    size_t consoleBuffer;  // a script file larger than this runs no line
    ConsoleComments comments;
    SetCommandRules set;
    int framesPerSecond;  // the client's default frame rate: a wait step is half a frame
    int renameEveryMs;    // the server takes one name change this often (0: any rate)
};

// Every profile, in menu order; the first is the default.
std::span<const GameProfile> gameProfiles();
const GameProfile& gameProfile(GameId id);
const GameProfile& defaultGameProfile();

// The milliseconds a wait of `steps` lasts at the game's default frame rate.
double waitMilliseconds(const GameProfile& game, double steps);

}  // namespace gly
