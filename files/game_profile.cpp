#include "files/game_profile.h"

#include <algorithm>
#include <array>

namespace gly {
namespace {

using Codes = GameNameRules::Codes;
using HighBytes = GameNameRules::HighBytes;

// The engines' rules, as read from their source (file and function named).
// Line and buffer: cmd.c MAX_CMD_LINE, MAX_CMD_BUFFER, Cbuf_Execute.
// Comments when cutting commands: cmd.c Cbuf_Execute.
// Set's value: cvar.c Cvar_Set_f with cmd.c Cmd_Args / Cmd_ArgsFrom(To).
// Name cleaning: g_client.c ClientCleanName; colour codes: q_shared.h/.c
// Q_IsColorString; high bytes: cvar.c Cvar_ClearForeignCharacters and
// msg.c MSG_WriteString (ETL q_shared.c Q_SafeNetString); ETL's kicks:
// g_client.c ClientUserinfoChanged, CheckUserinfo.
// Frame rate: common.c Com_Init com_maxfps; two buffer passes per frame:
// common.c Com_Frame.
// Rename rate: ETL sv_snapshot.c SV_CheckClientUserinfoTimer, sv_init.c
// sv_userInfoFloodProtect.
const std::array<GameProfile, 4> kProfiles = {{
    {GameId::Rtcw,
     "RTCW 1.4",
     "rtcw",
     {Codes::AnyByte, true, HighBytes::Stripped, false},
     kLongestConsoleCommand,
     kConsoleBufferBytes,
     ConsoleComments::Ignored,
     {true, false},
     85,
     0},
    {GameId::Iortcw,
     "iortcw",
     "iortcw",
     {Codes::LetterOrDigit, true, HighBytes::Stripped, false},
     1023,
     131072,
     ConsoleComments::HideSeparators,
     {false, false},
     76,
     0},
    {GameId::EnemyTerritory,
     "Wolfenstein: Enemy Territory 2.60b",
     "et",
     {Codes::AnyByte, false, HighBytes::LatinAsDots, false},
     1023,
     131072,
     ConsoleComments::Ignored,
     {true, true},
     85,
     0},
    {GameId::EtLegacy,
     "ET: Legacy",
     "etlegacy",
     {Codes::AnyByte, false, HighBytes::LatinKept, true},
     1023,
     131072,
     ConsoleComments::HideSeparators,
     {false, true},
     125,
     5000},
}};

}  // namespace

std::span<const GameProfile> gameProfiles() {
    return kProfiles;
}

const GameProfile& gameProfile(GameId id) {
    return *std::find_if(kProfiles.begin(), kProfiles.end(),
                         [id](const GameProfile& game) { return game.id == id; });
}

const GameProfile& defaultGameProfile() {
    return kProfiles.front();
}

double waitMilliseconds(const GameProfile& game, double steps) {
    return steps * 500.0 / game.framesPerSecond;
}

}  // namespace gly
