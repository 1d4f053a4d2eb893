// File > Export: the script written into the game folder, the refusals and
// warnings, the bind key, and the time the game cannot wait.

#include <gtest/gtest.h>

#include "files/game_console.h"
#include "files/script_export.h"
#include "files/text_file.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Exports the frame list to name.cfg in a game folder made inside the test's own folder, then
// compares the file with what BuildScript gives for the same names, times and bind key. Refused
// exports are checked from the other side: one message, the old file's bytes unchanged and, where
// it is compared, the window's state as before. The bind key chosen in the window feeds the next
// export, so its test ends by exporting. Times too large for a double are tested both as typed and
// as loaded.
class ScriptExport : public FilesTest {
  protected:
    ScriptExport() {
        fs::create_directories(folder() / "game");
        // The folder ends in a slash because the script's path is formed by appending name.cfg
        // directly to this text.
        WindowArrangement::setGameFolder(window, (folder() / "game").string() + "/");
    }
    fs::path scriptPath() const { return folder() / "game" / "name.cfg"; }
    std::vector<std::string> scriptLines() const { return linesOf(readLines(scriptPath())); }
    // The completion message's last line names the script's full path.
    std::string fullPathLine() const {
        // The message breaks its lines with a bare carriage return. The path is made absolute and
        // normalized so that it matches however the test folder was spelled.
        return "\r    Full path = " + fs::absolute(scriptPath()).lexically_normal().string();
    }
};

TEST_F(ScriptExport, WritesTheListAndReportsIt) {
    app.makeFrames({"^1abc", "x:- ^2y", "a;b"}, {50, 50, 12.5});
    window.userClicksFrame(1);
    const FilesState before = FilesState::of(window);
    writeBytes(scriptPath(), "an older, longer script\r\n");

    window.mnufileexport_Click();
    // The second export has to replace the first one's script, so both the file and the messages
    // must come out the same again.
    window.mnufileexport_Click();

    EXPECT_EQ(scriptLines(),
              BuildScript(window.state().frames.entries(), window.state().frames.times(), "p"));
    // A single name in the folder shows that no temporary or backup file is left beside the
    // script.
    EXPECT_EQ(folderNames(folder() / "game"), std::vector<std::string>{"name.cfg"});
    const Message done{
        " 3 frames successfully exported.\r\r    Bind key = p\r    Filename = name.cfg" +
            fullPathLine(),
        "Export complete..."};
    // The game refuses the name "a;b": a summary comes before each completion.
    ASSERT_EQ(app.dialogs.messages.size(), 4u);
    // Just the summary's first 44 characters are compared, which is the length of the expected
    // text; what follows it is left open.
    EXPECT_EQ(app.dialogs.messages[0].text.substr(0, 44),
              "The game will show 1 of 3 frames differently");
    EXPECT_EQ(app.dialogs.messages[1], done);
    EXPECT_EQ(app.dialogs.messages[3], done);
    // The snapshot was taken with frame 1 clicked. Exporting is no edit, so nothing in it may
    // change.
    EXPECT_EQ(FilesState::of(window), before);
}

TEST_F(ScriptExport, AnEmptyListIsRefusedAndTheOldScriptStays) {
    writeBytes(scriptPath(), "old\r\n");
    app.makeFrames({"a"});
    window.mnuclearlist_Click();
    window.mnufileexport_Click();
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("The frame list is empty: there is nothing to export. name.cfg was left "
                         "as it was."));
    EXPECT_EQ(fileBytes(scriptPath()), "old\r\n");
}

TEST_F(ScriptExport, ANameWithADoubleQuoteRefusesTheExport) {
    // Frames are numbered from 1 in the message: the quotes are in frames 2 and 4 and the carriage
    // return is in frame 5. One bad name stops the whole export, the good frames included.
    app.makeFrames({"fine", "say \"hi\"", "ok", "\"", "line\rbreak"});
    writeBytes(scriptPath(), "old\r\n");
    window.mnufileexport_Click();
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("Frames 2, 4, 5 hold a name with a double quote, a line break "
                         "or a null byte, which the game's console cannot read. "
                         "Nothing was exported."));
    EXPECT_EQ(fileBytes(scriptPath()), "old\r\n");
}

TEST_F(ScriptExport, WarnsWhenTheScriptOverflowsTheConsoleBuffer) {
    // Frames of 200-byte names, the last one grown to make the size exact.
    const auto scriptBytes = [](const std::vector<std::string>& names) {
        // Measures a script without writing it. The key "p" must be the window's own, or the
        // measured size would differ from the exported file's.
        const std::vector<TimeSlot> times(names.size(), 50.0);
        return textFileBytes(BuildScript(entriesOf(names), times, "p")).size();
    };
    // The two sizes on either side of the limit: one byte less brings no warning, and a script of
    // exactly kConsoleBufferBytes does.
    for (size_t bytes : {kConsoleBufferBytes - 1, kConsoleBufferBytes}) {
        SCOPED_TRACE(std::to_string(bytes) + " bytes");
        std::vector<std::string> names(1, std::string(200, 'a'));
        while (scriptBytes(names) + 220 <= bytes) names.push_back(names.back());
        // Fills the remaining gap with one letter per missing byte. The subtraction on unsigned
        // sizes must not go below zero, which holds as long as one more frame adds no more than
        // the loop's 220 bytes.
        names.back() += std::string(bytes - scriptBytes(names), 'a');
        app.makeFrames(names);
        app.dialogs.messages.clear();
        window.mnufileexport_Click();
        ASSERT_EQ(fs::file_size(scriptPath()), bytes);
        ASSERT_EQ(app.dialogs.messages.size(), 2u);
        const bool warned =
            app.dialogs.messages[0].text.find("will not run it") != std::string::npos;
        EXPECT_EQ(warned, bytes >= kConsoleBufferBytes) << bytes;
        // The warning does not stop the export: the completion message still comes last.
        EXPECT_EQ(app.dialogs.messages.back().title, kExportTitle);
    }
}

TEST_F(ScriptExport, AFailedWriteIsReportedAndNothingElseHappens) {
    app.makeFrames({"a"});
    // A folder now stands where the script should go, so the second case fails although its game
    // folder exists.
    fs::create_directories(scriptPath());
    const std::string separator(1, kPathSeparator);
    std::vector<std::pair<std::string, std::string>> cases = {
        {(folder() / "missing").string() + separator, kNoFolderReason},
        {window.state().gameDir, kIsFolderReason},
    };
#ifndef _WIN32
    fs::create_directories(folder() / "fifo");
    makeFifo(folder() / "fifo" / "name.cfg");
    // Opening a FIFO can wait forever for its other end, which is why the export below runs inside
    // promptly.
    cases.push_back({(folder() / "fifo").string() + "/", "it is not an ordinary file"});
#endif
    const FilesState before = FilesState::of(window);
    for (const auto& [gameDir, reason] : cases) {
        SCOPED_TRACE(gameDir);
        WindowArrangement::setGameFolder(window, gameDir);
        app.dialogs.messages.clear();
        promptly([this] { window.mnufileexport_Click(); });
        EXPECT_EQ(
            app.dialogs.messages,
            oneMessage("The file " + gameDir + "name.cfg could not be written: " + reason + "."));
        EXPECT_EQ(FilesState::of(window), before);
    }
    // Whatever stood in the way is still there: the folder and the FIFO were not replaced, and the
    // missing game folder was not created.
    EXPECT_TRUE(fs::is_directory(scriptPath()));
    EXPECT_FALSE(fs::exists(folder() / "missing"));
#ifndef _WIN32
    EXPECT_TRUE(fs::is_fifo(folder() / "fifo" / "name.cfg"));
    EXPECT_EQ(folderNames(folder() / "fifo"), std::vector<std::string>{"name.cfg"});
#endif
}

#ifndef _WIN32  // Windows' links are tested under Wine
TEST_F(ScriptExport, ALinkedScriptStaysALinkAndItsTargetTakesTheScript) {
    fs::create_directories(folder() / "kept");
    writeBytes(folder() / "kept" / "name.cfg", "stale\r\n");
    // The game folder holds a link, and the stale bytes are in the file it points to. Writing a
    // new file over the link would leave that target stale.
    fs::create_symlink(folder() / "kept" / "name.cfg", scriptPath());
    app.makeFrames({"a"});
    window.mnufileexport_Click();
    EXPECT_TRUE(fs::is_symlink(scriptPath()));
    EXPECT_EQ(linesOf(readLines(folder() / "kept" / "name.cfg")),
              BuildScript(window.state().frames.entries(), window.state().frames.times(), "p"));
    EXPECT_EQ(folderNames(folder() / "kept"), std::vector<std::string>{"name.cfg"});
}
#endif

TEST_F(ScriptExport, ChangeBindKeepsAValidKeyForTheRun) {
    struct Step {
        std::optional<std::string> answer;
        std::string keyAfter;
        bool refused;
    };
    // Cancelling and an empty answer keep the key silently, while a bad key keeps it with a
    // message. Accepted keys are stored in one spelling: "A" becomes "a" and "f1" becomes "F1".
    const std::vector<Step> steps = {
        {"k", "k", false},      {std::nullopt, "k", false}, {"", "k", false},
        {"a b", "k", true},     {"x;y", "k", true},         {"\"", "k", true},
        {"notakey", "k", true}, {"A", "a", false},          {"f1", "F1", false},
    };
    // Each prompt must offer the key in force, so this follows the last accepted key and not the
    // last answer.
    std::string offered = "p";
    for (const auto& step : steps) {
        SCOPED_TRACE("answer " + (step.answer ? "\"" + *step.answer + "\"" : "cancelled"));
        app.dialogs.messages.clear();
        app.dialogs.answers = {step.answer};
        window.mnuchangebind_Click();
        EXPECT_EQ(app.dialogs.prompts.back(), "Please enter a valid RTCW bind.");
        EXPECT_EQ(app.dialogs.inputDefaults.back(), offered);
        EXPECT_EQ(window.state().bindKey, step.keyAfter);
        EXPECT_EQ(app.dialogs.messages.size(), step.refused ? 1u : 0u);
        offered = step.keyAfter;
    }
    EXPECT_EQ(app.dialogs.inputTitles.back(), "Bind key...");

    app.dialogs.messages.clear();
    app.makeFrames({"a"});
    window.mnufileexport_Click();
    // The last line depends on the key and not on the frames, so an empty list is enough to build
    // the expected one.
    EXPECT_EQ(scriptLines().back(), BuildScript({}, {}, "F1").back());
    EXPECT_EQ(app.dialogs.messages.back().text,
              " 1 frames successfully exported.\r\r    Bind key = F1\r    Filename = name.cfg" +
                  fullPathLine());
}

using ExportOfTimes = FilesTest;

// A time too large for a double, typed or loaded, is a time the game cannot
// wait: the export refuses it instead of writing "wait  0".
TEST_F(ExportOfTimes, ATimeTooLargeForADoubleRefusesTheExport) {
    const std::string refusal =
        "Frame 1 holds a time the game cannot wait: below 0, above 2147483647 or not a number. "
        "Nothing was exported.";
    const std::filesystem::path script = scriptPath(window.state().gameDir);
    // Typed, it never reaches the frame: the time field refuses it.
    window.cmdAddframe_Click();
    const std::string timeBefore = window.state().txttime.get();
    // The largest double is about 1.8e308, so 1e309 has no finite value.
    window.userEditsTime("1e309");
    EXPECT_EQ(window.state().txttime.get(), timeBefore);

    // Loading accepts the value that typing refuses, which makes the export the last place to stop
    // it.
    testing::writeBytes(folder() / "huge.gly",
                        "GLY-Frameset file\r\n 1 \r\n 1  :- a\r\n 1e309 \r\n\r\n\r\n");
    loadAs("huge.gly");
    app.dialogs.messages.clear();
    window.mnufileexport_Click();
    EXPECT_EQ(app.dialogs.messages, testing::oneMessage(refusal));
    // The refusal comes before the file is opened, so not even an empty script appears.
    EXPECT_FALSE(std::filesystem::exists(script));
}

}  // namespace
}  // namespace gly::testing
