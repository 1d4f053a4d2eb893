// The export checked against the game console's rules: no name, time or
// bind key may get a command of its own onto the console.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console_run.h"
#include "files/export_check.h"
#include "files/game_console.h"
#include "files/script_export.h"
#include "files/text_file.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Exports one frame through the window and checks that the game runs
// exactly its set, wait and bind commands, or that nothing was written.
class ExportAgainstTheConsole : public FilesTest {
  protected:
    // The window gets the folder with a closing separator; the last test covers the folder without
    // one.
    ExportAgainstTheConsole() {
        fs::create_directories(folder() / "game");
        WindowArrangement::setGameFolder(window, (folder() / "game").string() + "/");
    }
    fs::path script() const { return folder() / "game" / "name.cfg"; }

    // Empty when the export was refused with nothing written, or when the
    // written script runs exactly the expected commands.
    std::string exportProblem(const std::vector<std::string>& names,
                              const std::vector<double>& times, bool& refused) {
        // The list is replaced on each call, so one window can run many cases in turn.
        app.makeFrames(names, times);
        // Removing the previous script first means that a file found after the click was written
        // by this export, which is how a refusal is told from a success.
        fs::remove(script());
        app.dialogs.messages.clear();
        window.mnufileexport_Click();
        refused = !fs::exists(script());
        if (refused)
            return app.dialogs.messages.size() == 1 &&
                           app.dialogs.messages[0].text.ends_with("Nothing was exported.")
                       ? ""
                       : "refused without saying so";
        // The script is judged by what running it does, not by its text: the commands it runs are
        // compared with those expected for the names, times and current bind key.
        return consoleRunProblem(fileBytes(script()),
                                 expectedCommands(names, times, window.state().bindKey));
    }
};

// Text that looks like a command is fine as long as it stays inside the quoted name, so "a;quit"
// is exported. A double quote, line break or null byte would end the name early, and an overlong
// line would be split, so those are refused.
TEST_F(ExportAgainstTheConsole, NoNameTimeOrKeyRunsACommandOfItsOwn) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::string prefix = "set name \"";  // the quoted frame line's start
    const size_t lineLimit = kLongestConsoleCommand;
    // The longest name whose quoted line ";wait  50" still runs whole.
    const size_t longest = lineLimit - prefix.size() - std::string("\";wait  50").size();
    struct Case {
        std::string name;
        double time;
        bool refused;
    };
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
        SCOPED_TRACE(::testing::Message() << c.name.substr(0, 40) << " / " << c.time);
        bool refused = false;
        // The frame under test comes second, after a good one, so a refusal must also hold back
        // the frame that could have been exported.
        EXPECT_EQ(exportProblem({"ok", c.name}, {50, c.time}, refused), "");
        EXPECT_EQ(refused, c.refused);
    }
    // Letters, named keys, a hexadecimal key and punctuation must each give a script that is
    // exported and runs as expected.
    for (const std::string key : {"p", "A", "f1", "KP_ENTER", "0x4f", "SEMICOLON", "["}) {
        SCOPED_TRACE("bind key " + key);
        app.dialogs.answers = {key};
        window.mnuchangebind_Click();
        bool refused = false;
        EXPECT_EQ(exportProblem({"a"}, {50}, refused), "");
        EXPECT_FALSE(refused);
    }
}

// Frames are grouped by reason and not by position, so frame 3 is named before frame 2. Frame 1
// has no fault and is not mentioned, and the script from an earlier export stays byte for byte as
// it was.
TEST_F(ExportAgainstTheConsole, ARefusalNamesEveryFrameByReason) {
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

// Joining folder and file name without adding a separator would put "gamename.cfg" beside the game
// folder, so the test also checks that no such file appears.
TEST_F(ExportAgainstTheConsole, AGameFolderWithoutSeparatorStillHoldsTheScript) {
    WindowArrangement::setGameFolder(window, (folder() / "game").string());
    app.makeFrames({"a"});
    window.mnufileexport_Click();
    EXPECT_TRUE(fs::exists(script()));
    EXPECT_FALSE(fs::exists(folder() / "gamename.cfg"));
}

}  // namespace
}  // namespace gly::testing
