#include "files/game_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gly {
namespace {

// The named keys of the game's key table, besides F1-F12, MOUSE1-5,
// JOY1-32 and AUX1-16, which `numberedKey` reads.
constexpr std::string_view kNamedKeys[] = {
    "TAB",          "ENTER",     "ESCAPE",        "SPACE",    "BACKSPACE",    "UPARROW",
    "DOWNARROW",    "LEFTARROW", "RIGHTARROW",    "ALT",      "CTRL",         "SHIFT",
    "CAPSLOCK",     "INS",       "DEL",           "PGDN",     "PGUP",         "HOME",
    "END",          "MWHEELUP",  "MWHEELDOWN",    "KP_HOME",  "KP_UPARROW",   "KP_PGUP",
    "KP_LEFTARROW", "KP_5",      "KP_RIGHTARROW", "KP_END",   "KP_DOWNARROW", "KP_PGDN",
    "KP_ENTER",     "KP_INS",    "KP_DEL",        "KP_SLASH", "KP_MINUS",     "KP_PLUS",
    "KP_NUMLOCK",   "KP_STAR",   "KP_EQUALS",     "PAUSE",    "SEMICOLON",    "COMMAND",
};

struct NumberedKeys {
    std::string_view prefix;
    int last;
};
constexpr std::array<NumberedKeys, 4> kNumberedKeys = {
    {{"F", 12}, {"MOUSE", 5}, {"JOY", 32}, {"AUX", 16}}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f');
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// "F7", "MOUSE2" and the like: the prefix and a number from 1 to its last,
// written without a leading zero.
bool isNumberedKey(const std::string& upper) {
    return std::any_of(kNumberedKeys.begin(), kNumberedKeys.end(), [&](const NumberedKeys& keys) {
        if (!upper.starts_with(keys.prefix))
            return false;
        const std::string digits = upper.substr(keys.prefix.size());
        if (digits.empty() || digits.size() > 2 || digits[0] == '0' ||
            !std::all_of(digits.begin(), digits.end(), isDigit)) {
            return false;
        }
        return std::stoi(digits) <= keys.last;
    });
}

// A key that types one character: its byte is the key. A double quote and
// ";" would break the bind line, and the console reads blanks and bytes
// above 127 as separators.
bool isCharacterKey(std::string_view typed) {
    if (typed.size() != 1)
        return false;
    const unsigned char c = static_cast<unsigned char>(typed[0]);
    return c > ' ' && c < 127 && c != '"' && c != ';';
}

// "0x" and two hexadecimal digits name a key by its number.
bool isHexKey(std::string_view lower) {
    return lower.size() == 4 && lower.starts_with("0x") && isHexDigit(lower[2]) &&
           isHexDigit(lower[3]);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

const std::string kGameKeyNamesHint =
    "The game's keys are a single letter, digit or sign (such as p, 7 or [), F1 to F12, "
    "MOUSE1 to MOUSE5, MWHEELUP, MWHEELDOWN, keypad keys such as KP_ENTER or KP_5, and named "
    "keys such as SPACE, TAB, ENTER, BACKSPACE, UPARROW, INS, DEL, HOME, END, PGUP and PGDN.";

std::optional<std::string> gameKeyName(std::string_view typed) {
    if (isCharacterKey(typed))
        return lowerCase(typed);
    if (isHexKey(lowerCase(typed)))
        return lowerCase(typed);
    const std::string upper = upperCase(typed);
    if (isNumberedKey(upper) ||
        std::find(std::begin(kNamedKeys), std::end(kNamedKeys), upper) != std::end(kNamedKeys)) {
        return upper;
    }
    return std::nullopt;
}

}  // namespace gly
