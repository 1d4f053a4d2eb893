// Reading a name script: the names and their waits, the game's console
// rules, the null byte, and the notes on the commands left out.

#include "files/script_import.h"

#include <gtest/gtest.h>

#include "file_helpers.h"

namespace gly {
// Failures print a command as its line's number and its text.
void PrintTo(const ScriptCommand& c, std::ostream* os) {
    *os << "{" << c.line << ", \"" << c.text << "\"}";
}
}  // namespace gly

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

const GameProfile& kRtcw = defaultGameProfile();

struct Frame {
    std::string name;
    double time;
    bool operator==(const Frame&) const = default;
};

void PrintTo(const Frame& f, std::ostream* os) {
    *os << "{\"" << f.name << "\", " << f.time << "}";
}

std::vector<Frame> framesOf(const ImportedScript& script) {
    std::vector<Frame> frames;
    for (size_t i = 0; i < script.names.size(); ++i)
        frames.push_back({script.names[i], script.times[i]});
    return frames;
}

TEST(ReadNameScript, TakesNamesAndTheirWaits) {
    struct Case {
        std::string script;
        std::vector<Frame> frames;
        std::vector<ScriptCommand> leftOut;
    };
    const std::vector<Case> cases = {
        {"set name ^1abc;wait  50\n", {{"^1abc", 50}}, {}},
        // Every way of setting the name, quoted or not, any letter case.
        {"seta name a\nSET NAME b\nname c\nName \"d e\"\nset name \"f;g\"\nset Name h i",
         {{"a", 0}, {"b", 0}, {"c", 0}, {"d e", 0}, {"f;g", 0}, {"h i", 0}},
         {}},
        // Waits on the following lines add up; a bare wait is one step.
        {"set name a\nwait 5\nwait\n\nwait 2;set name b;wait 12.5", {{"a", 8}, {"b", 12.5}}, {}},
        // The game's reading of a wait's word: the number in front, or 0.
        {"set name a;wait +7x\nset name b;wait abc\nset name c;wait -2",
         {{"a", 7}, {"b", 0}, {"c", -2}},
         {}},
        // Comments and blank lines run nothing.
        {"// head\n\n   \nset name a /* colour */ ;wait 3 // three\n/* one line */",
         {{"a", 3}},
         {}},
        // A name typed as a command takes its first word only, as the console does.
        {"name one two", {{"one", 0}}, {}},
        // The replay key of an exported script is passed over.
        {"set name a\nbind p \"exec Name.cfg\"", {{"a", 0}}, {}},
        // Anything else, a wait before any name and a name without value are
        // left out, each command on its own; the name and wait beside them are not.
        {"wait 9\necho hi; set name a\nset name\nbind p say hi\nvstr next",
         {{"a", 0}},
         {{1, "wait 9"}, {2, "echo hi"}, {3, "set name"}, {4, "bind p say hi"}, {5, "vstr next"}}},
        {"set name a;echo hi;wait 50", {{"a", 50}}, {{1, "echo hi"}}},
        {"say a; say b \r\n", {}, {{1, "say a"}, {1, "say b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ImportedScript script = readNameScript(c.script, kRtcw);
        EXPECT_EQ(framesOf(script), c.frames);
        EXPECT_EQ(script.leftOut, c.leftOut);
        EXPECT_EQ(script.nullByteLine, 0);
    }
}

TEST(ReadNameScript, EndsAtTheFirstNullByte) {
    using namespace std::string_literals;
    const std::string script = "set name a\nwait 5\0;wait 9\nset name b\0"s;
    const ImportedScript read = readNameScript(script, kRtcw);
    EXPECT_EQ(framesOf(read), (std::vector<Frame>{{"a", 5}}));
    EXPECT_EQ(read.nullByteLine, 2);
    EXPECT_EQ(readNameScript("\0set name a"s, kRtcw).nullByteLine, 1);
}

TEST(ReadNameScript, FollowsTheChosenGamesConsole) {
    const std::string script =
        "set name a // b;wait 5\n/*\nset name b\n*/ wait 2\nset name my unsafe";
    // The original console cuts at ";" after "//" and runs the lines of a
    // comment block; the later ones hide them, and ET: Legacy's set drops a
    // last word "unsafe".
    const ImportedScript original = readNameScript(script, kRtcw);
    EXPECT_EQ(framesOf(original), (std::vector<Frame>{{"a", 5}, {"b", 0}, {"my unsafe", 0}}));
    EXPECT_EQ(original.leftOut, (std::vector<ScriptCommand>{{4, "*/ wait 2"}}));
    const ImportedScript later = readNameScript(script, gameProfile(GameId::EtLegacy));
    EXPECT_EQ(framesOf(later), (std::vector<Frame>{{"a", 2}, {"my", 0}}));
    EXPECT_TRUE(later.leftOut.empty());
}

TEST(ReadNameScript, NumbersLinesPastLongCommands) {
    // A line past the console's 1023 bytes runs as two commands.
    const std::string longName(1100, 'x');
    const ImportedScript script = readNameScript("set name " + longName + "\nsay hi", kRtcw);
    ASSERT_EQ(script.leftOut.size(), 2U);
    EXPECT_EQ(script.leftOut[0].line, 1);
    EXPECT_EQ(script.leftOut[1], (ScriptCommand{2, "say hi"}));
}

TEST(ImportNotes, ListEachCommandLeftOutUpToTwentyAndTheNullByte) {
    EXPECT_EQ(importNotes("a.cfg", {}), "");
    ImportedScript script;
    script.leftOut = {{3, "echo hi"}, {3, "/* a\nb */ say"}};
    EXPECT_EQ(importNotes("a.cfg", script),
              "These commands of a.cfg set no name and wait for none, so they were left "
              "out:\nline 3: echo hi\nline 3: /* a b */ say");
    script.nullByteLine = 7;
    EXPECT_TRUE(importNotes("a.cfg", script)
                    .ends_with("say\n\na.cfg holds a null byte on line 7. The game runs a "
                               "script only up to its first null byte, so the rest of the file "
                               "was not read."));
    script.leftOut.assign(23, {1, std::string(70, 'e')});
    EXPECT_NE(importNotes("a.cfg", script)
                  .find("\nline 1: " + std::string(60, 'e') + "...\nand 3 more commands\n\n"),
              std::string::npos);
}

}  // namespace
}  // namespace gly::testing
