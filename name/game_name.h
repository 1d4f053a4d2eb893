#pragma once
// What the game makes of a player name: the game cleans every name a player
// sets, and this tells how the name will really show and why it differs.

#include <string>
#include <vector>

namespace gly {

constexpr int kGameNameBytes = 35;
inline const std::string kUnnamedPlayer = "UnnamedPlayer";

// How one game cleans a player name: the engine's userinfo check and the game
// module's ClientCleanName. The games' tables are in files/game_profile.cpp.
struct GameNameRules {
    // What the cleaner takes for a colour code: "^" and any byte, or "^" and
    // a letter or digit only. The second cleaner copies byte by byte, so it
    // keeps a caret at the end or one whose code no longer fits, and drops
    // only the blanks the name itself starts with.
    enum class Codes { AnyByte, LetterOrDigit } codes = Codes::AnyByte;
    bool removesBlack = true;  // codes whose colour is black are removed
    // Bytes above 127: all stripped; or 128 to 160 and 255 stripped and the
    // rest kept, reaching other players as dots or (between ET: Legacy
    // players) as they are.
    enum class HighBytes { Stripped, LatinAsDots, LatinKept } highBytes = HighBytes::Stripped;
    // The server kicks a player whose name has 36 bytes or more before
    // cleaning, or none at all (empty, or refused for \ ; or ").
    bool kicksBadNames = false;
    bool operator==(const GameNameRules&) const = default;
};

enum class GameNameRule {
    Kicked,              // the server kicks the player
    ForbiddenCharacter,  // "\", ";" or a double quote: the engine refuses the name
    HighBytes,           // bytes above 127 are stripped
    ControlHighBytes,    // bytes 128 to 160 and 255 are stripped
    DottedHighBytes,     // bytes above 160 reach other players as dots
    LeadingBlanks,       // blanks at the start are dropped
    TrailingCaret,       // a caret as the last character is dropped
    BlackCode,           // black colour codes are removed
    LongBlankRun,        // more than three blanks in a row are cut to three
    TooLong,             // at most 35 bytes, a colour code counting 2
    NothingVisible,      // nothing visible is left: the player is "UnnamedPlayer"
};

struct GameNameCheck {
    std::string shown;                // the name as the game keeps it
    int bytes = 0;                    // its length in the game's bytes
    std::vector<GameNameRule> rules;  // each rule that changed the name, once, in rule order
    bool changed() const { return !rules.empty(); }
};

GameNameCheck checkGameName(const std::string& name, const GameNameRules& rules = {});

// A short sentence for one rule, as the status bar and the summaries say it.
std::string describe(GameNameRule rule);

// One line on a name: "In game: 23 of 35 bytes", followed by " - " and the
// first rule's sentence when the game changes the name.
std::string gameNameStatus(const GameNameCheck& check);

// The name as the game shows it, then every rule that changed it, one a
// line; empty when the game shows the name as it is.
std::string gameNameFindings(const GameNameCheck& check);

}  // namespace gly
