// The game console's rules, and the export checked against them: no name,
// time or bind key may get a command of its own onto the console.

#include "files/game_console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console_run.h"
#include "files/export_check.h"
#include "files/game_keys.h"
#include "files/script_export.h"
#include "files/text_file.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;
using Commands = std::vector<std::string>;

// Cuts the same text under both comment modes. Each \r and \n is a separator of its own, so \r\n
// leaves an empty command between its two bytes; a semicolon counts outside quotes.
TEST(GameConsole, CutsTextIntoCommandsAsTheCommandBufferDoes) {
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
        EXPECT_EQ(consoleCommands(c.text, ConsoleComments::Ignored), c.ignored) << c.text;
        EXPECT_EQ(consoleCommands(c.text, ConsoleComments::HideSeparators), c.hiding) << c.text;
    }
}

// Words part at blanks, and a quoted part is a word of its own, blanks included, so a"b c" is two
// words. Outside quotes a comment ends or parts words and bytes above 127 are left out; inside
// quotes both stay. A quote that is not closed runs to the end of the command.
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
        EXPECT_EQ(consoleWords(command), words) << command;
    }
}

TEST(GameConsole, SetEmptiesAFirstWordOf255BytesOrMore) {
    // The lengths sit around the limit: 254 bytes still pass whole, 255 give an empty value, and
    // 300 show that a longer word is emptied, not cut.
    for (size_t length : {253u, 254u, 255u, 300u}) {
        const std::string name(length, 'n');
        const std::string value = setCommandValue(consoleWords("set name \"" + name + "\""));
        EXPECT_EQ(value, length < 255 ? name : "") << length;
    }
    EXPECT_EQ(setCommandValue({"set", "name", "a", "b"}), "a b");
}

// Names match whatever their case and come back in one spelling: letters and hex codes in lower
// case, named keys in upper case. Numbers must be written plainly and in range, so F12 passes but
// F0, F01 and F13 do not.
TEST(GameKeys, TakesOnlyTheGamesKeyNames) {
    // The double quote and the semicolon are refused as typed characters, since the console reads
    // them as quoting and as a separator; the name SEMICOLON is accepted instead.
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
        EXPECT_EQ(gameKeyName(typed), written) << typed;
    }
}

// Exports one frame through the window and checks that the game runs
// exactly its set, wait and bind commands, or that nothing was written.
class ExportAgainstTheConsole : public FilesTest {
  protected:
    ExportAgainstTheConsole() {
        fs::create_directories(folder() / "game");
        WindowArrangement::setGameFolder(window, (folder() / "game").string() + "/");
    }
    fs::path script() const { return folder() / "game" / "name.cfg"; }

    // Empty when the export was refused with nothing written, or when the
    // written script runs exactly the expected commands.
    std::string exportProblem(const std::vector<std::string>& names,
                              const std::vector<double>& times, bool& refused) {
        app.makeFrames(names, times);
        // Clears the last export's script and messages, so that a missing file below means a
        // refusal and the one message counted belongs to this export.
        fs::remove(script());
        app.dialogs.messages.clear();
        window.mnufileexport_Click();
        // Set on both paths: an empty result covers a proper refusal as well as a proper script,
        // so the caller has to compare this flag too.
        refused = !fs::exists(script());
        if (refused)
            return app.dialogs.messages.size() == 1 &&
                           app.dialogs.messages[0].text.ends_with("Nothing was exported.")
                       ? ""
                       : "refused without saying so";
        // The bind key comes from the window's state, so the check follows a key changed through
        // the menu.
        return consoleRunProblem(fileBytes(script()),
                                 expectedCommands(names, times, window.state().bindKey));
    }
};

TEST_F(ExportAgainstTheConsole, NoNameTimeOrKeyRunsACommandOfItsOwn) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::string prefix = "set name \"";  // the quoted frame line's start
    // The prefix and the ending take 10 bytes each, so a limit of 1023 leaves 1003 for the name.
    // The cases below add a blank to 1002 letters, which fits, and to 1003, which does not.
    const size_t lineLimit = kLongestConsoleCommand;
    // The longest name whose quoted line ";wait  50" still runs whole.
    const size_t longest = lineLimit - prefix.size() - std::string("\";wait  50").size();
    struct Case {
        std::string name;
        double time;
        bool refused;
    };
    // Semicolons and comment marks may stay in a name, while a line break, a double quote or a
    // null byte refuses it. The null case gives its length, since the string would otherwise end
    // at the null. Times pass from 0 to 2147483647, the largest signed 32-bit value; one more is
    // refused, as are infinity and not-a-number.
    const std::vector<Case> cases = {
        {"^1Red^7Baron", 50, false},
        {"a;quit", 50, false},
        {"a//b;quit", 50, false},
        {"a/*b\r\nquit", 50, true},
        {"a\nquit", 50, true},
        {"a\"; quit; \"", 50, true},
        {std::string("a\0quit", 6), 50, true},
        {"x */ quit", 50, false},
        {"\xe9; quit", 50, false},
        {std::string(longest - 1, 'A') + " ", 50, false},
        {std::string(longest, 'A') + " ", 50, true},
        {std::string(1200, 'A') + " bind MOUSE1 quit", 50, true},
        {std::string(2000, 'A'), 50, true},
        {"a", 12.5, false},
        {"a", 0, false},
        {"a", 2147483647, false},
        {"a", -5, true},
        {"a", 2147483648.0, true},
        {"a", 99999999999, true},
        {"a", inf, true},
        {"a", std::nan(""), true},
    };
    for (const auto& c : cases) {
        bool refused = false;
        EXPECT_EQ(exportProblem({"ok", c.name}, {50, c.time}, refused), "")
            << c.name.substr(0, 40) << " / " << c.time;
        EXPECT_EQ(refused, c.refused) << c.name.substr(0, 40) << " / " << c.time;
    }
    for (const std::string key : {"p", "A", "f1", "KP_ENTER", "0x4f", "SEMICOLON", "["}) {
        app.dialogs.answers = {key};
        window.mnuchangebind_Click();
        bool refused = false;
        EXPECT_EQ(exportProblem({"a"}, {50}, refused), "") << key;
        EXPECT_FALSE(refused) << key;
    }
}

TEST_F(ExportAgainstTheConsole, ARefusalNamesEveryFrameByReason) {
    // Frame 2 passes the line limit, frame 3 holds quotes and frame 4 has a negative time. The
    // message goes by reason, so frame 3 is named before frame 2, and the old script must survive.
    app.makeFrames({"a", std::string(1100, 'x'), "say \"hi\"", "b"}, {50, 50, 50, -5});
    writeBytes(script(), "old\r\n");
    window.mnufileexport_Click();
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("Frame 3 holds a name with a double quote, a line break or a null byte, "
                         "which the game's console cannot read. Frame 2 holds a name so long that "
                         "its script line would pass the 1023 bytes the game's console reads as "
                         "one command; the console would run the rest as a command of its own. "
                         "Frame 4 holds a time the game cannot wait: below 0, above 2147483647 "
                         "or not a number. Nothing was exported."));
    EXPECT_EQ(fileBytes(script()), "old\r\n");
}

TEST_F(ExportAgainstTheConsole, AGameFolderWithoutSeparatorStillHoldsTheScript) {
    WindowArrangement::setGameFolder(window, (folder() / "game").string());
    app.makeFrames({"a"});
    window.mnufileexport_Click();
    EXPECT_TRUE(fs::exists(script()));
    // Plain joining of folder and file name would give "gamename.cfg" beside the folder.
    EXPECT_FALSE(fs::exists(folder() / "gamename.cfg"));
}

}  // namespace
}  // namespace gly::testing
