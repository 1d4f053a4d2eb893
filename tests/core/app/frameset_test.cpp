// Save Frameset and Load Frameset through the file panel: the golden
// layout, the entries kept as stored, and every refusal changing nothing.

#include <gtest/gtest.h>

#include <functional>

#include "files/frameset.h"
#include "files/platform.h"
#include "files/text_file.h"
#include "frames/frame_entry.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

using FramesetSaveAndLoad = FilesTest;

// Drives a window through the same handlers a user reaches, from the menu click through the folder
// and name edits to cmdopen_Click, and judges the outcome by the bytes on disk, the window state
// and the exact message. Successful saves are compared with golden files or loaded again. The
// refusal tests take a FilesState snapshot just before the step under test, after the panel is set
// up, so that only the load or save itself is judged. The fake dialogs collect messages, so a test
// that checks several steps clears them in between.
TEST_F(FramesetSaveAndLoad, SavesTheGoldenLayout) {
    struct Case {
        std::vector<std::string> names;
        std::vector<double> times;
        std::string golden;
    };
    const std::vector<Case> cases = {
        {{}, {}, "frameset_empty.gly"},
        {{"^1Red", "blue"}, {50, 12.5}, "frameset_two_frames.gly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        app.makeFrames(c.names, c.times);
        saveAs(c.golden);
        EXPECT_EQ(fileBytes(folder() / c.golden), fileBytes(testData(c.golden)));
        EXPECT_EQ(window.state().caption, kTitlePrefix + c.golden);
        EXPECT_EQ(window.state().windowWidth, kNarrowWidth);
    }
    EXPECT_TRUE(app.dialogs.messages.empty());
}

// The check for the extension is case-sensitive, so "ABC.GLY" still gets ".gly" added. The first
// two names lead to the same file, so the second pass saves over what the first wrote.
TEST_F(FramesetSaveAndLoad, SavingAddsTheExtensionUnlessTheNameEndsInLowerCaseGly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "abc.gly"}, {"abc.gly", "abc.gly"}, {"ABC.GLY", "ABC.GLY.gly"}};
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        saveAs(typed);
        EXPECT_TRUE(fs::is_regular_file(folder() / written));
        EXPECT_EQ(window.state().filePanel.txtfilename, written);
        EXPECT_EQ(window.state().caption, kTitlePrefix + written);
    }
}

TEST_F(FramesetSaveAndLoad, LoadKeepsTheStoredEntriesAndSavesThemBackUnchanged) {
    // The copy has no extension, and loadAs names it just so: loading takes the name as typed,
    // while saving would have added ".gly".
    fs::copy_file(testData("frameset_stored_numbers.gly"), folder() / "kept");
    // These slots are filled so that the load has something to overwrite, to clear and to leave
    // alone: slot 0 goes from 50 to 3, slot 1 from 50 to no time, and slot 5 lies beyond the three
    // frames and the closing record, so its 99 has to survive.
    const std::vector<TimeSlot> times = {50, 50, std::nullopt, std::nullopt, std::nullopt, 99};
    window.takeFrames({MakeFrameEntry(1, "old"), MakeFrameEntry(2, "frames")}, times);
    // Makes the second frame current, so that finding frame 0 current afterwards proves the load
    // moved the selection.
    window.userClicksFrame(1);
    // The cells write back into the name field while the editor is active.
    window.focusMovedTo(Control::Picture1);

    loadAs("kept");

    // Entries are kept as whole strings, not rebuilt from number and name: the first keeps its 7
    // although it stands in first place, and the third stays although it has no ":-".
    EXPECT_EQ(
        window.state().frames.entries(),
        (std::vector<std::string>{" 7  :- a, b  c", " 3  :- \"q\" ^2x \xe9", " no separator"}));
    EXPECT_EQ(window.state().frames.times()[0], 3);
    EXPECT_EQ(window.state().frames.times()[1], std::nullopt);
    EXPECT_EQ(window.state().frames.times()[2], 0.5);
    EXPECT_EQ(window.state().frames.times()[3], 40);  // the closing record's time
    EXPECT_EQ(window.state().frames.times()[5], 99);
    // The first frame is current and shows, its entry as the file holds it.
    EXPECT_EQ(window.state().frames.current(), 0);
    EXPECT_EQ(window.state().frames.selection(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(window.state().txtNamestring.get(), "a, b  c");
    EXPECT_EQ(window.state().txttime.get(), " 3");
    // The name "a, b  c" holds no colour code, so cells match its characters: a, comma, blank,
    // then b at index 3, in white.
    EXPECT_EQ(window.cells()[3], (Cell{"b", kWhite}));
    EXPECT_FALSE(window.hasUnsavedChanges());
    EXPECT_EQ(window.state().caption, kTitlePrefix + "kept");
    EXPECT_EQ(window.state().windowWidth, kNarrowWidth);

    // Saving straight after the load must give back the input byte for byte. Any tidying on the
    // way, such as renumbering the entries or trimming blanks, would show here.
    saveAs("again.gly");
    EXPECT_EQ(fileBytes(folder() / "again.gly"),
              fileBytes(testData("frameset_stored_numbers.gly")));
}

TEST_F(FramesetSaveAndLoad, EveryWayOfLoadingShowsTheFirstFrameAndAnEmptyOneEmptiesTheEditor) {
    app.makeFrames({"^1one", "two"}, {10, 20});
    saveAs("two.gly");
    // makeFrames also serves to replace the two frames just saved, so the next save writes a
    // frameset without any.
    app.makeFrames({});
    saveAs("none.gly");
    // Each way takes the window as an argument, because the loop gives every one a fresh window.
    // The fixture is captured just for its folder, where both files lie.
    const std::vector<std::pair<std::string, std::function<void(MainWindow&)>>> ways = {
        {"the file panel",
         [this](MainWindow& w) {
             w.mnufileload_Click();
             w.userOpensFolder(textOf(folder()));
             w.userEditsFileName("two.gly");
             w.cmdopen_Click();
         }},
        {"the command line",
         [this](MainWindow& w) { w.openGivenFrameset(textOf(folder() / "two.gly")); }},
        {"Recent Framesets",
         [this](MainWindow& w) {
             // The list of recent framesets has the newest first: none.gly, opened last, is entry
             // 0, so a click on entry 1 has to bring back two.gly.
             w.openGivenFrameset(textOf(folder() / "two.gly"));
             w.openGivenFrameset(textOf(folder() / "none.gly"));
             w.mnurecent_Click(1);
         }},
    };
    for (const auto& [way, load] : ways) {
        SCOPED_TRACE(way);
        StartedWindow other;
        // An old frame is current with its name in the editor, so a load that left the list, the
        // selection or the name field alone would fail the checks below.
        other.makeFrames({"old"}, {70});
        other.window.userClicksFrame(0);
        load(other.window);
        EXPECT_EQ(other.names(), (std::vector<std::string>{"^1one", "two"}));
        EXPECT_EQ(other.window.state().frames.current(), 0);
        EXPECT_EQ(other.window.state().txtNamestring.get(), "^1one");
        EXPECT_EQ(other.window.state().txttime.get(), " 10");
        // The colour code takes up no cell: "^1one" starts with an "o" in the colour of code 1.
        // The byte count below does include the code, two bytes plus three letters making 5.
        EXPECT_EQ(other.window.cells()[0], (Cell{"o", paletteIndexOfCode('1')}));
        EXPECT_EQ(other.window.nameStatus().line, "In game: 5 of 35 bytes");
        EXPECT_FALSE(other.window.hasUnsavedChanges());

        // Loads the empty frameset over a filled one, so the name, the time and the first cell
        // have to be emptied and not just left unset.
        other.window.openGivenFrameset(textOf(folder() / "none.gly"));
        EXPECT_EQ(other.window.frameCount(), 0);
        EXPECT_EQ(other.window.state().txtNamestring.get(), "");
        EXPECT_EQ(other.window.state().txttime.get(), "");
        EXPECT_EQ(other.window.cells()[0], (Cell{"", kWhite}));
    }
}

TEST_F(FramesetSaveAndLoad, NamesWithCommasBlanksAndQuotesComeBackUnchanged) {
    // Each name is a trap for a format that splits at commas, trims blanks, strips quotes or
    // converts text: the last one is two bytes that are not valid UTF-8, and one name is empty.
    app.makeFrames({"a, b", "  lead", "trail  ", "x \"y\" ^1z", "", "semi;colon", "\xff\x80"});
    const auto entries = window.state().frames.entries();
    saveAs("round");
    // Empties the list first, so that the comparison after the load cannot be met by entries left
    // over from before.
    window.mnuclearlist_Click();
    loadAs("round.gly");
    EXPECT_EQ(window.state().frames.entries(), entries);
}

TEST_F(FramesetSaveAndLoad, AFullListSavesAnEmptyClosingTimeAndLoadsBackWhole) {
    std::vector<std::string> names;
    std::vector<double> times;
    // Times run from 3 upwards, so each frame has its own and a shift by one slot would show. With
    // 1001 frames the last i is 1000 and its time 1003, the number looked for at the end of the
    // file.
    for (int i = 0; i < kMaxFrames; ++i) {
        names.push_back("n" + std::to_string(i));
        times.push_back(i + 3);
    }
    app.makeFrames(names, times);
    const auto entries = window.state().frames.entries();
    saveAs("full");
    // The first line end closes the last frame's time. The other two are the closing record, an
    // empty name line and an empty time line.
    EXPECT_TRUE(fileBytes(folder() / "full.gly").ends_with(" 1003 \r\n\r\n\r\n"));

    // Clears the times along with the entries, so that the times checked below can come only from
    // the file.
    window.takeFrames({}, FrameTimes{});
    loadAs("full.gly");
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_EQ(window.state().frames.entries(), entries);
    EXPECT_EQ(app.times(), times);
}

TEST_F(FramesetSaveAndLoad, RefusesBadFilesAndChangesNothing) {
    struct Case {
        std::string bytes;
        std::string fault;
        bool notFrameset = false;  // refused as not a frameset file at all
    };
    const std::string magic = "GLY-Frameset file\r\n";
    const std::string countFault = "line 2 does not hold a frame count from 0 to 1001";
    const std::string noMagic = "does not begin with the line \"GLY-Frameset file\"";
    const std::vector<Case> cases = {
        {"", "is empty", true},
        {"GLY-frameset file\r\n 0 \r\n\r\n\r\n", noMagic, true},
        {"\r\n", noMagic, true},
        {"GLY-Frameset file \r\n 0 \r\n\r\n\r\n", noMagic, true},
        {"\xEF\xBB\xBFGLY-Frameset file\r\n 0 \r\n\r\n\r\n", "begins with a byte-order mark", true},
        {"GLY-Frameset file\r 0 \r\r\r", "has lines that end in CR alone", true},
        {magic, "it ends before line 2, the frame count"},
        {magic + " abc \r\n\r\n\r\n", countFault},
        {magic + "\r\n\r\n\r\n", countFault},
        {magic + " 2.5 \r\n\r\n\r\n", countFault},
        {magic + " -1 \r\n\r\n\r\n", countFault},
        {magic + " 1002 \r\n\r\n\r\n", countFault},
        {magic + " 2 \r\n a\r\n 50 \r\n b\r\n",
         "its frame count calls for 8 lines, but it ends at line 5"},
        {magic + " 1 \r\n a\r\n fifty\r\n\r\n\r\n", "line 4 holds \" fifty\" where a time belongs"},
        {magic + " 1 \r\n a\r\n 50x \r\n\r\n\r\n", "line 4 holds \" 50x \" where a time belongs"},
        {magic + " 0 \r\n\r\n x\r\n", "line 4 holds \" x\" where a time belongs"},
        {magic + " 0 \r\n\r\n\t5\r\n", "line 4 holds \"\t5\" where a time belongs"},
        // What a save would refuse is refused on loading too.
        {magic + " 2 \r\n a\r\n 50 \r\n" + std::string(100000, 'x') + "\r\n 50 \r\n\r\n\r\n",
         "line 5, frame 2, is longer than 4096 bytes, which a frameset file cannot keep"},
    };
    app.makeFrames({"keep", "me"}, {7, 8});
    window.userClicksFrame(1);
    window.mnufileload_Click();
    window.userEditsFileName("bad.gly");
    // One snapshot serves all cases, since no refusal may change anything. The panel is not opened
    // again either: each pass clicks cmdopen_Click once more and relies on the last refusal having
    // left the folder and name in place.
    const FilesState before = FilesState::of(window);
    // The path is built from the panel's own folder text, because the expected messages must spell
    // it the way the window does.
    const fs::path path = fs::path(window.state().filePanel.dirFolder) / "bad.gly";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        writeBytes(path, c.bytes);
        app.dialogs.messages.clear();
        window.cmdopen_Click();
        // There are two forms of refusal: a file that is no frameset gets the general message with
        // the fault on its second line, while a damaged frameset gets one sentence with path and
        // fault.
        const std::string expected =
            c.notFrameset
                ? kNotFramesetMessage + "\nThe file " + path.string() + " " + c.fault + "."
                : "The file " + path.string() + " cannot be loaded: " + c.fault + ".";
        // Several cases share one fault text, so the printed bytes tell which of them failed.
        EXPECT_EQ(app.dialogs.messages, oneMessage(expected)) << ::testing::PrintToString(c.bytes);
        // EXPECT_EQ does not stop the test, so the list may be empty here, and reading messages[0]
        // would then be out of bounds.
        if (c.notFrameset && !app.dialogs.messages.empty()) {
            const std::string& text = app.dialogs.messages[0].text;
            EXPECT_EQ(text.substr(0, text.find('\n')), "This file is not a Glyphane file.");
        }
        EXPECT_EQ(FilesState::of(window), before);
    }
}

TEST_F(FramesetSaveAndLoad, AFifoOrAnOversizedFileIsRefusedPromptlyAndChangesNothing) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    // The limit of 8220588 equals 2006 lines of 4096 bytes plus CR LF each, 2006 being the magic,
    // the count, two lines for each of 1001 frames and two for the closing record.
    const std::vector<Case> cases = {
#ifndef _WIN32
        {"fifo.gly", makeFifo, "it is not an ordinary file"},
#endif
        {"huge.gly",
         [](const fs::path& path) {
             // A valid first line leaves the size as the reason to refuse. The shift is done in
             // uintmax_t because 1 << 31 does not fit a 32-bit int; it gives 2147483648 bytes.
             writeBytes(path, "GLY-Frameset file\r\n");
             resizeFile(path, std::uintmax_t{1} << 31);
         },
         "it is larger than 8220588 bytes, more than any Glyphane file holds"},
    };
    app.makeFrames({"keep", "me"}, {7, 8});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(folder() / c.name);
        window.mnufileload_Click();
        window.userEditsFileName(c.name);
        const FilesState before = FilesState::of(window);
        app.dialogs.messages.clear();
        // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
        // does here, so a load that did not check the file type first would hang.
        promptly([&] { window.cmdopen_Click(); });
        const std::string path = (fs::path(window.state().filePanel.dirFolder) / c.name).string();
        EXPECT_EQ(app.dialogs.messages,
                  oneMessage("The file " + path + " could not be read: " + c.reason + "."));
        EXPECT_EQ(FilesState::of(window), before);
    }
}

// The file is never created, so the failure comes from the read itself and the message must carry
// the platform's reason.
TEST_F(FramesetSaveAndLoad, AMissingFileIsReportedAndChangesNothing) {
    app.makeFrames({"keep"});
    window.mnufileload_Click();
    window.userEditsFileName("none.gly");
    const FilesState before = FilesState::of(window);
    window.cmdopen_Click();
    const std::string path = (fs::path(window.state().filePanel.dirFolder) / "none.gly").string();
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("The file " + path + " could not be read: " + kNoFileReason + "."));
    EXPECT_EQ(FilesState::of(window), before);
}

TEST_F(FramesetSaveAndLoad, AFramesetGivenAtStartUpIsLoadedOrItsFaultShown) {
    app.makeFrames({"keep"});
    const FilesState before = FilesState::of(window);
    const std::string missing = (folder() / "none.gly").string();
    window.openGivenFrameset(missing);
    EXPECT_EQ(app.dialogs.messages,
              oneMessage("The file " + missing + " could not be read: " + kNoFileReason + "."));
    EXPECT_EQ(FilesState::of(window), before);

    app.dialogs.messages.clear();
    // The macro is a string literal that the compiler joins with the file name. The path is a full
    // one, yet the caption is expected to show the file name alone.
    window.openGivenFrameset(GLYPHANE_TEST_DATA "/frameset_two_frames.gly");
    EXPECT_EQ(app.dialogs.messages, std::vector<Message>{});
    EXPECT_EQ(window.frameCount(), 2);
    EXPECT_EQ(window.state().caption, kTitlePrefix + "frameset_two_frames.gly");
    EXPECT_EQ(window.state().windowWidth, kNarrowWidth);
}

TEST_F(FramesetSaveAndLoad, ANameOrFolderWithALineBreakIsRefusedWhereverItComesFrom) {
    app.makeFrames({"keep", "me"});
    // Runs one step and demands a single message ending in the given word, an equal snapshot, no
    // new name in the folder and an empty recent list. The last check holds only as long as
    // nothing in this test loads or saves successfully.
    const auto refusedAndUnchanged = [&](const std::function<void()>& step,
                                         const std::string& nothing) {
        const FilesState before = FilesState::of(window);
        const auto namesBefore = folderNames(folder());
        app.dialogs.messages.clear();
        step();
        EXPECT_EQ(app.dialogs.messages,
                  oneMessage("Glyphane takes no line break in a frameset's file name or folder. "
                             "Nothing was " +
                             nothing + "."));
        EXPECT_EQ(FilesState::of(window), before);
        EXPECT_EQ(folderNames(folder()), namesBefore);
        EXPECT_TRUE(window.state().recentFramesets.empty());
    };
    window.mnufilesave_Click();
    window.userEditsFileName("x\ny");
    refusedAndUnchanged([&] { window.cmdopen_Click(); }, "saved");
#ifndef _WIN32  // Windows takes no line break in a file name
    fs::copy_file(testData("frameset_two_frames.gly"), folder() / "x\ny.gly");
    window.mnufileload_Click();
    // An assertion that stops the test, because the selection of entry 0 below makes sense only if
    // the panel lists this one file.
    ASSERT_EQ(window.state().filePanel.files, std::vector<std::string>{"x\ny.gly"});
    window.userSelectsFile(0);
    refusedAndUnchanged([&] { window.File1_DblClick(); }, "loaded");
    refusedAndUnchanged([&] { window.openGivenFrameset((folder() / "x\ny.gly").string()); },
                        "loaded");
    // Here the name is fine and the break is in the folder. It is a CR, where the cases above use
    // LF, so both characters are covered.
    fs::create_directories(folder() / "a\rb");
    window.mnufilesave_Click();
    window.userOpensFolder((folder() / "a\rb").string());
    window.userEditsFileName("fine");
    refusedAndUnchanged([&] { window.cmdopen_Click(); }, "saved");
#endif
}

#ifndef _WIN32  // Windows' links are tested under Wine
TEST_F(FramesetSaveAndLoad, SavingOverALinkKeepsTheLinkAndWritesItsTarget) {
    fs::create_directories(folder() / "kept");
    // The target starts as the empty frameset, so finding the two-frame bytes in it proves that
    // the save went through the link.
    fs::copy_file(testData("frameset_empty.gly"), folder() / "kept" / "real.gly");
    fs::create_symlink(folder() / "kept" / "real.gly", folder() / "linked.gly");
    app.makeFrames({"^1Red", "blue"}, {50, 12.5});
    saveAs("linked");
    EXPECT_TRUE(fs::is_symlink(folder() / "linked.gly"));
    EXPECT_EQ(fileBytes(folder() / "kept" / "real.gly"),
              fileBytes(testData("frameset_two_frames.gly")));
    // Nothing may be left beside the target, such as a temporary file from the writing.
    EXPECT_EQ(folderNames(folder() / "kept"), std::vector<std::string>{"real.gly"});
}
#endif

TEST_F(FramesetSaveAndLoad, AFailedSaveReportsFileAndReasonAndChangesNothing) {
    fs::create_directories(folder() / "gone");
    // A folder takes the very name the save will write to, and the file inside shows at the end
    // that it was not replaced.
    fs::create_directories(folder() / "abc.gly");
    writeBytes(folder() / "abc.gly" / "inside.gly", "kept");
    app.makeFrames({"keep", "me"});

    struct Case {
        std::string folder;
        std::string reason;
    };
    const std::vector<Case> cases = {{"gone", kNoFolderReason}, {"", kIsFolderReason}};
    for (const auto& c : cases) {
        SCOPED_TRACE("in the folder \"" + c.folder + "\"");
        window.mnufilesave_Click();
        window.userOpensFolder((folder() / c.folder).string());
        window.userEditsFileName("abc");
        // The folder goes only after the panel has opened it, so the save meets a folder that has
        // vanished. Both snapshots come after this line, or the removal itself would count as a
        // change. On the second pass there is nothing left to remove.
        fs::remove_all(folder() / "gone");
        const auto namesBefore = folderNames(folder());
        const FilesState before = FilesState::of(window);
        app.dialogs.messages.clear();

        window.cmdopen_Click();

        const std::string path = window.state().filePanel.dirFolder + kPathSeparator + "abc.gly";
        EXPECT_EQ(app.dialogs.messages,
                  oneMessage("The file " + path + " could not be written: " + c.reason + "."));
        EXPECT_EQ(FilesState::of(window), before);
        EXPECT_EQ(folderNames(folder()), namesBefore);
    }
    EXPECT_EQ(fileBytes(folder() / "abc.gly" / "inside.gly"), "kept");
}

}  // namespace
}  // namespace gly::testing
