// The game console's rules: how it cuts a script into commands and words,
// and the key names a bind takes.

#include "files/game_console.h"

#include <gtest/gtest.h>

#include "files/game_keys.h"

namespace gly::testing {
namespace {

using Commands = std::vector<std::string>;

TEST(GameConsole, CutsTextIntoCommandsAsTheCommandBufferDoes) {
    // The byte after the 1023rd is dropped even when it is no separator. In a1023 + "b;quit" the b
    // is lost, the semicolon right after it ends an empty command, and quit comes third.
    const std::string a1023(1023, 'a');
    struct Case {
        std::string text;
        Commands ignored;  // comments do not hide separators
        Commands hiding;   // "//" and "/*" outside quotes hide them
    };
    const std::vector<Case> cases = {
        {"a;b\r\nc\rd\ne", {"a", "b", "", "c", "d", "e"}, {"a", "b", "", "c", "d", "e"}},
        {"set name \"x;y\";wait 5", {"set name \"x;y\"", "wait 5"}, {"set name \"x;y\"", "wait 5"}},
        {"a // b;c\nd", {"a // b", "c", "d"}, {"a // b;c", "d"}},
        {"a /* b;c\nd */e;f", {"a /* b", "c", "d */e", "f"}, {"a /* b;c\nd *", "e", "f"}},
        {"\"//\";x", {"\"//\"", "x"}, {"\"//\"", "x"}},
        // The line limit: 1023 bytes run whole, the next byte is lost and
        // the rest is a command of its own.
        {a1023 + "\nx", {a1023, "x"}, {a1023, "x"}},
        {a1023 + "b\nx", {a1023, "", "x"}, {a1023, "", "x"}},
        {a1023 + "b;quit", {a1023, "", "quit"}, {a1023, "", "quit"}},
        {a1023 + "bc quit", {a1023, "c quit"}, {a1023, "c quit"}},
    };
    for (const auto& c : cases) {
        // Some texts run past 1023 bytes, so the trace shows just their start.
        SCOPED_TRACE(c.text.substr(0, 60));
        EXPECT_EQ(consoleCommands(c.text, ConsoleComments::Ignored), c.ignored);
        EXPECT_EQ(consoleCommands(c.text, ConsoleComments::HideSeparators), c.hiding);
    }
}

// An opening quote starts a new word even without a blank before it, and an unclosed one runs to
// the end. Outside quotes a block comment parts words and "//" ends the command. The byte E9 is
// dropped outside quotes but kept inside them.
TEST(GameConsole, SplitsACommandIntoWords) {
    const std::vector<std::pair<std::string, Commands>> cases = {
        {"set name  a   b", {"set", "name", "a", "b"}},
        {"set name \" a  b \"", {"set", "name", " a  b "}},
        {"set name a\"b c\"", {"set", "name", "a", "b c"}},
        {"set name a//b", {"set", "name", "a"}},
        {"set name a/*x*/b", {"set", "name", "a", "b"}},
        {"set name \"a//b\"", {"set", "name", "a//b"}},
        {"set name \xe9t\xe9", {"set", "name", "t"}},
        {"set name \"\xe9t\xe9\"", {"set", "name", "\xe9t\xe9"}},
        {"set name \"open", {"set", "name", "open"}},
        {"// only a comment", {}},
    };
    for (const auto& [command, words] : cases) {
        SCOPED_TRACE(command);
        EXPECT_EQ(consoleWords(command), words);
    }
}

TEST(GameConsole, SetEmptiesAFirstWordOf255BytesOrMore) {
    // The lengths stand on both sides of the limit: 253 and 254 bytes come back whole, 255 and 300
    // come back empty. The quotes keep the name one word.
    for (size_t length : {253u, 254u, 255u, 300u}) {
        const std::string name(length, 'n');
        const std::string value = setCommandValue(consoleWords("set name \"" + name + "\""));
        EXPECT_EQ(value, length < 255 ? name : "") << length;
    }
    EXPECT_EQ(setCommandValue({"set", "name", "a", "b"}), "a b");
}

// An accepted name comes back in one fixed spelling: letters and hex codes in lower case, named
// keys in upper case. Characters that would break the bind command, such as a quote or a
// semicolon, give nullopt, while the name SEMICOLON is taken.
TEST(GameKeys, TakesOnlyTheGamesKeyNames) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"p", "p"},
        {"A", "a"},
        {"7", "7"},
        {"[", "["},
        {"/", "/"},
        {"f1", "F1"},
        {"F12", "F12"},
        {"mouse5", "MOUSE5"},
        {"MWheelDown", "MWHEELDOWN"},
        {"kp_enter", "KP_ENTER"},
        {"space", "SPACE"},
        {"0x4F", "0x4f"},
        {"SEMICOLON", "SEMICOLON"},
        {"notakey", std::nullopt},
        {"F13", std::nullopt},
        {"F0", std::nullopt},
        {"F01", std::nullopt},
        {"MOUSE6", std::nullopt},
        {"", std::nullopt},
        {"a b", std::nullopt},
        {"\"", std::nullopt},
        {";", std::nullopt},
        {"x;quit", std::nullopt},
        {"//", std::nullopt},
        {"\xe9", std::nullopt},
        {"\t", std::nullopt},
    };
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(gameKeyName(typed), written);
    }
}

}  // namespace
}  // namespace gly::testing
