// File > Import Script...: the names a script sets become the frame list,
// as one undo step; a script it cannot use changes nothing.

#include "files/script_import.h"

#include <gtest/gtest.h>

#include <limits>

#include "files/script_export.h"
#include "files/text_file.h"
#include "files_fixture.h"
#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Imports scripts, chosen through the file dialog or passed directly to importScript, and compares
// the frame list's names and times with what the script sets. Inputs are either written to the
// test's folder or taken from the stored test data. A usable script replaces the list as one undo
// step, with a single message for commands left out or text not read. An unusable one must leave
// the window exactly as it was, which the tests check by comparing snapshots.
class ImportScriptTest : public ::testing::Test {
  protected:
    // The default name matters to the tests: messages quote "in.cfg", and a second call with the
    // same name overwrites the first script.
    fs::path writeScript(const std::string& bytes, const std::string& name = "in.cfg") {
        const fs::path file = app.folder.path() / name;
        writeBytes(file, bytes);
        return file;
    }

    StartedWindow app;
    MainWindow& window = app.window;
};

TEST_F(ImportScriptTest, ReadsBackWhatTheExportWrote) {
    // Names that are hard to carry through a script: color codes, a semicolon that could end a
    // command, runs of blanks, an empty name, comment marks inside a name and bytes above 127.
    const std::vector<std::string> names = {"^1Red^7Baron", "a;b", "  two  blanks ", "", "x//y/*z",
                                            "\xE9t\xE9",    "^^^", "a b c"};
    const std::vector<double> times = {50, 12.5, 3, 0, 7, 100000, 0.25, 13107};
    app.makeFrames(names, times);
    window.mnufileexport_Click();
    // Replaces the exported list, so the names found afterwards can come from nowhere but the
    // script.
    app.makeFrames({"old"});
    app.dialogs.messages.clear();

    app.dialogs.filesChosen = {scriptPath(app.window.state().gameDir)};
    window.mnuimportscript_Click();
    EXPECT_EQ(app.names(), names);
    EXPECT_EQ(app.times(), times);
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_EQ(app.dialogs.fileFolders, (std::vector<fs::path>{app.window.state().gameDir}));
    EXPECT_EQ(window.state().frames.current(), 0);
    EXPECT_EQ(window.state().txtNamestring.get(), names[0]);
    // The script does not become the frameset's file, so the window stays untitled.
    EXPECT_EQ(window.state().caption, kTitlePrefix + "Untitled");
}

TEST_F(ImportScriptTest, ImportsTheGoldenScript) {
    window.importScript(testData("script_three_frames.cfg"));
    EXPECT_EQ(window.state().frames.entries(),
              (std::vector<std::string>{" 1  :- ^1abc", " 2  :- ^2y", " 3  :- a;b"}));
    EXPECT_EQ(app.times(), (std::vector<double>{50, 50, 12.5}));
}

TEST_F(ImportScriptTest, IsOneUndoStepAndLeavesUnsavedWork) {
    app.makeFrames({"old"}, {20});
    const std::vector<std::string> before = window.state().frames.entries();
    window.importScript(testData("script_three_frames.cfg"));
    EXPECT_TRUE(window.hasUnsavedChanges());
    EXPECT_EQ(window.undoMenuText(), "Undo Import Script");
    window.mnuundo_Click();
    EXPECT_EQ(window.state().frames.entries(), before);
    EXPECT_EQ(app.times(), (std::vector<double>{20}));
}

TEST_F(ImportScriptTest, ListsOnlyTheCommandsLeftOutInOneMessage) {
    // Commands are split at semicolons, but messages number whole lines. The echo between "set
    // name b" and its wait is left out without separating them, so b still gets 50.
    window.importScript(writeScript(
        "set name a;wait 5\r\necho hi\r\nset name b;echo there; wait 50\r\nbind x +attack\r\n"));
    EXPECT_EQ(app.names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(app.times(), (std::vector<double>{5, 50}));
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("These commands of in.cfg set no name and wait for none, so they were "
                         "left out:\nline 2: echo hi\nline 3: echo there\nline 4: bind x "
                         "+attack"));
}

TEST_F(ImportScriptTest, StopsAtTheFirstNullByteAsTheGameDoes) {
    // Built by count, because a string made from the literal "\0" would end at the null and be
    // empty.
    const std::string nullByte(1, '\0');
    const std::string notRead =
        "in.cfg holds a null byte on line 2. The game runs a script only up to its first null "
        "byte, so the rest of the file was not read.";
    // The null cuts the second line after "set name a", so the name is "a", and its wait lies in
    // the unread part, which leaves the time 0.
    window.importScript(
        writeScript("say hi\r\nset name a" + nullByte + "b;wait 50\r\nset name c\r\n"));
    EXPECT_EQ(app.names(), std::vector<std::string>{"a"});
    EXPECT_EQ(app.times(), std::vector<double>{0});
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("These commands of in.cfg set no name and wait for none, so they were "
                         "left out:\nline 1: say hi\n\n" +
                         notRead));

    app.dialogs.messages.clear();
    window.importScript(writeScript("// names\r\n" + nullByte + "set name c\r\n"));
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("The script in.cfg sets no name. Nothing was imported.\n\n" + notRead));
}

TEST_F(ImportScriptTest, TheLongestNameItImportsCanBeSaved) {
    // ioRTCW's "set" keeps a name as long as the console's line allows.
    window.mnugame_Click(GameId::Iortcw);
    window.importScript(writeScript("set name " + std::string(100000, 'x') + "\r\n"));
    ASSERT_EQ(window.frameCount(), 1);
    // The nine characters of "set name " and 1014 more make a line of 1023; the rest of the 100000
    // is dropped.
    EXPECT_EQ(app.names(), std::vector<std::string>{std::string(1014, 'x')});
    window.mnufilesave_Click();
    window.userEditsFileName("imported");
    app.dialogs.messages.clear();
    window.cmdopen_Click();
    EXPECT_EQ(app.dialogs.messages, std::vector<Message>{});
    EXPECT_FALSE(window.hasUnsavedChanges());
}

TEST_F(ImportScriptTest, AWaitTooLargeForADoubleIsTheLargestTimeNotZero) {
    // 400 nines are beyond the largest double in either direction and stop at its limit. The third
    // wait, a 1 after 400 zeros, is below the smallest double and becomes 0.
    window.importScript(writeScript("set name a;wait " + std::string(400, '9') +
                                    "\r\nset name b;wait -" + std::string(400, '9') +
                                    "\r\nset name c;wait ." + std::string(400, '0') + "1\r\n"));
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(app.times(), (std::vector<double>{largest, -largest, 0}));
}

TEST_F(ImportScriptTest, AScriptItCannotUseChangesNothing) {
    app.makeFrames({"keep", "^1me"}, {7, 8});
    window.userClicksFrame(1);
    const FilesState before = FilesState::of(window);
    std::string tooMany;
    // The loop includes kMaxFrames itself, so the script sets one name too many: 1002 against a
    // limit of 1001.
    for (int i = 0; i <= kMaxFrames; ++i) tooMany += "set name a\n";
    const struct {
        fs::path file;
        std::string message;
    } cases[] = {
        {writeScript("// nothing\r\necho hi\r\n"),
         "The script in.cfg sets no name. Nothing was imported.\n\nThese commands of in.cfg set "
         "no name and wait for none, so they were left out:\nline 2: echo hi"},
        {writeScript(tooMany, "many.cfg"),
         "The script many.cfg sets 1002 names; the frame list holds at most 1001. Nothing was "
         "imported."},
        {app.folder.path() / "missing.cfg", "The file " +
                                                (app.folder.path() / "missing.cfg").string() +
                                                " could not be read: " + kNoFileReason + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 60));
        app.dialogs.messages.clear();
        window.importScript(c.file);
        EXPECT_EQ(app.dialogs.messages, oneMessage(c.message));
        EXPECT_EQ(FilesState::of(window), before);
    }
    // With no file queued the dialog counts as cancelled, which must change nothing either.
    app.dialogs.filesChosen.clear();
    window.mnuimportscript_Click();  // cancelled
    EXPECT_EQ(FilesState::of(window), before);
}

}  // namespace
}  // namespace gly::testing
