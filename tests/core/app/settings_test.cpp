// Start-up's settings file and the search for the game when there is none.

#include "files/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fakes.h"
#include "files/game_search.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Tests start-up's choice of game folder: the first line of gly.cfg when it can be used, otherwise
// a prompt for a drive or folder that is then searched for the game. The fixture builds a small
// Wine prefix with the game in it and points the environment there, and each started window reads
// its answers from a shared queue. A folder found is written back to gly.cfg, so the next start
// asks nothing. Further tests cover unusable files, wrong answers, folders that cannot be kept and
// a second place for the settings.
void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads in binary mode so that the CR LF line ends can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Sets an environment variable for the lifetime of a scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into old_ before setenv runs, since the pointer from getenv may
        // stop being valid once the variable changes.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        // An empty optional means the variable was not set before, which is different from set but
        // empty, so it is removed and not set to "".
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after another scope had changed
    // it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    // Holds the pointer and not the text, so the name must outlive the object, as a string literal
    // does.
    const char* name_;
    std::optional<std::string> old_;
};

// Also records the title and default text of each input box.
class InputRecordingDialogs : public FakeDialogs {
  public:
    std::vector<std::pair<std::string, std::string>> titlesAndDefaults;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override {
        // The base class still supplies the scripted answer and keeps its own record of the
        // prompts; this adds just what it is not asked to compare elsewhere.
        titlesAndDefaults.emplace_back(title, defaultText);
        return FakeDialogs::input(prompt, title, defaultText);
    }
};

// A Wine prefix whose drive C holds the game in Games/RTCW/Main, and a
// window about to start in a working folder beside it.
class StartUpWithWine : public ::testing::Test {
  protected:
    TempFolder home;
    // The temporary folder may itself lie behind a link, and the expected paths are resolved ones.
    // Just home is resolved because canonical needs a path that exists, and the prefix is not made
    // until the constructor runs.
    fs::path driveC = fs::canonical(home.path()) / "prefix/drive_c";
    // Ends in a slash because that is the form in which a folder found is stored in gameDir and in
    // gly.cfg.
    fs::path gameFolder = driveC / "Games/RTCW/Main/";
    // Declared after home, so the variables are restored before the folder they point to is
    // removed.
    ScopedEnvironment prefix{"WINEPREFIX", (home.path() / "prefix").string()};
    ScopedEnvironment homeFolder{"HOME", home.path().string()};
    TempFolder working;
    InputRecordingDialogs dialogs;
    FakeRandom random;
    FakeProcess process;

    StartUpWithWine() {
        // The search recognizes the game's folder by this file, so its few bytes are enough to
        // stand for an installation.
        writeBytes(gameFolder / "sp_pak2.pk3", "pk3");
        fs::create_directories(home.path() / "prefix/dosdevices");
        // Wine maps a drive letter to a link of that name in dosdevices. The target is relative to
        // the link's own folder, so "../drive_c" leads to prefix/drive_c.
        fs::create_directory_symlink("../drive_c", home.path() / "prefix/dosdevices/c:");
    }

    fs::path settingsFile() const { return working.path() / "gly.cfg"; }

    // The drive prompt as shown here, where a folder may be typed instead.
    const std::string shownPrompt = kDrivePrompt + "\n" + kFolderHint;

    // Starts a window in `folder`, giving `answer` to the drive prompt.
    std::unique_ptr<MainWindow> start(std::optional<std::string> answer,
                                      const fs::path& folder = {}) {
        // The answer joins the end of the queue, so answers a test pushed earlier are used first.
        // If no prompt appears it simply stays there.
        dialogs.answers.push_back(std::move(answer));
        auto window = std::make_unique<MainWindow>(
            Ports{dialogs, random, process, folder.empty() ? working.path() : folder});
        window->Form_Load();
        return window;
    }

    void expectTheGameWasMissing(const MainWindow& window) {
        EXPECT_TRUE(window.state().programEnded);
        EXPECT_EQ(process.exits, 1);
        ASSERT_FALSE(dialogs.messages.empty());
        // Checked as the last message, so messages shown before the program gave up do not matter.
        EXPECT_EQ(dialogs.messages.back(), (Message{kGameMissingMessage, ""}));
        EXPECT_EQ(window.state().caption, "Glyphane v0.1");  // the window was never prepared
        // A failed search must leave no settings file, or the next start would read it instead of
        // asking.
        EXPECT_FALSE(fs::exists(settingsFile()));
    }
};

TEST_F(StartUpWithWine, ReadsTheFirstLineOfTheSettingsFile) {
    struct Case {
        std::string bytes;
        std::string gameDir;
    };
    // The line is taken as it stands: the folder need not exist or end in a separator, later lines
    // are ignored, and a missing line end does no harm.
    const std::vector<Case> cases = {
        {"X:\\Games\\RTCW\\Main\\\r\n", "X:\\Games\\RTCW\\Main\\"},
        {"/opt/rtcw/main/\r\nsecond line\r\n", "/opt/rtcw/main/"},
        {"no line end", "no line end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeBytes(settingsFile(), c.bytes);
        auto window = start("C");
        EXPECT_EQ(window->state().gameDir, c.gameDir);
        EXPECT_EQ(window->state().caption, "Glyphane v0.23b - Untitled");
        // Reading must not rewrite the file, so even the second line and the missing line end are
        // still there.
        EXPECT_EQ(readBytes(settingsFile()), c.bytes);
    }
    EXPECT_TRUE(dialogs.prompts.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartUpWithWine, AnEmptyFirstLineIsUsedAndExplained) {
    // The file has a first line, though an empty one, so it counts as an answer: the game folder
    // is empty, the second line is not tried and no search starts.
    writeBytes(settingsFile(), "\r\nC:\\Games\\\r\n");
    auto window = start("C");
    EXPECT_EQ(window->state().gameDir, "");
    EXPECT_TRUE(dialogs.prompts.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("working folder " + working.path().string()),
              std::string::npos);
}

TEST_F(StartUpWithWine, SearchesAndSavesTheFolderWhenThereIsNoSettingsFile) {
    auto window = start("C");
    EXPECT_EQ(dialogs.prompts, std::vector<std::string>{shownPrompt});
    // Spelled out here as well, because shownPrompt is built from the program's own constants and
    // would follow a change in them unnoticed.
    EXPECT_EQ(dialogs.prompts[0],
              "This may take a few seconds while Glyphane searches for Wolfenstein. Please enter "
              "the drive letter where you installed RTCW (eg C)\n"
              "Instead of a drive letter you may type a folder to search, such as ~/rtcw.");
    EXPECT_EQ(dialogs.titlesAndDefaults[0],
              (std::pair<std::string, std::string>{"RTCW Install drive", "C"}));
    EXPECT_EQ(window->state().gameDir, gameFolder.string());
    EXPECT_EQ(readBytes(settingsFile()), gameFolder.string() + "\r\n");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(window->state().programEnded);

    // The next start takes the folder from the file and asks nothing.
    auto second = start(std::nullopt);
    // This start was given a cancelled answer, so a prompt would have ended the program instead of
    // yielding the folder.
    EXPECT_EQ(second->state().gameDir, gameFolder.string());
    EXPECT_EQ(dialogs.prompts.size(), 1u);
}

TEST_F(StartUpWithWine, SearchesAgainWhenTheSettingsFileIsUnusable) {
    struct Case {
        std::string what;
        std::function<void(const fs::path&)> make;
        std::string told;  // part of the message, "" for none
    };
    // Each entry makes gly.cfg unusable in its own way. GLY.CFG counts as no file at all, so it
    // brings no message, while the last one is a single byte over the 4096 allowed.
    const std::vector<Case> cases = {
        {"upper-case name", [](const fs::path& w) { writeBytes(w / "GLY.CFG", "D:\\\r\n"); }, ""},
        {"empty", [](const fs::path& w) { writeBytes(w / "gly.cfg", ""); }, "is empty"},
        {"unreadable", [](const fs::path& w) { fs::create_directories(w / "gly.cfg"); },
         "could not be read"},
        {"a FIFO", [](const fs::path& w) { makeFifo(w / "gly.cfg"); },
         "could not be read: it is not an ordinary file."},
        {"a link to /dev/zero",
         [](const fs::path& w) { fs::create_symlink("/dev/zero", w / "gly.cfg"); },
         "could not be read: it is not an ordinary file."},
        {"a first line past the longest",
         [](const fs::path& w) { writeBytes(w / "gly.cfg", std::string(4097, 'a') + "\r\n"); },
         "could not be read: its first line is longer than 4096 bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh working folder for each case, since the cases leave a folder, a FIFO or a link
        // under the same name.
        TempFolder folder;
        c.make(folder.path());
        dialogs.prompts.clear();
        dialogs.messages.clear();
        // Reading a FIFO waits for a writer and /dev/zero never ends, so a start that tried to
        // read either would hang without the time limit.
        auto window = promptly([&] { return start("c", folder.path()); });
        EXPECT_EQ(dialogs.prompts.size(), 1u);
        EXPECT_EQ(window->state().gameDir, gameFolder.string());
        EXPECT_FALSE(window->state().programEnded);
        if (c.told.empty()) {
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            ASSERT_FALSE(dialogs.messages.empty());
            // Looks at the first message and does not count them, because saving the found folder
            // over the same obstacle may bring another.
            EXPECT_NE(dialogs.messages[0].text.find(c.told), std::string::npos);
        }
    }
}

TEST_F(StartUpWithWine, TakesTheDriveAsItIsWritten) {
    fs::create_directories(working.path() / "games");
    // These links give relative answers something to name: they are looked up from the working
    // folder and lead to the same game as drive C.
    fs::create_directory_symlink(driveC / "Games", working.path() / "games/rtcw");
    // The folder's name on disk holds the two bytes C3 A9, while the typed answer holds the single
    // byte E9 for the same letter, so the answer must be converted before the lookup.
    fs::create_directory_symlink(driveC / "Games", working.path() / "caf\xC3\xA9");  // UTF-8
    const std::vector<std::string> answers = {
        "C",
        "c",
        "C:",
        "C:\\",
        "c:/",
        driveC.string(),
        "~/prefix/drive_c",
        "games/rtcw",
        "./games/rtcw/",
        "./caf\xE9",  // typed texts are 8-bit
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer);
        // Without this the second answer would never be asked for: the file saved by the first
        // start would settle the folder.
        fs::remove(settingsFile());
        auto window = start(answer);
        // However the place was written, the stored folder is the resolved one, so answers through
        // a link give the real path and not the link's.
        EXPECT_EQ(window->state().gameDir, gameFolder.string());
        EXPECT_EQ(readBytes(settingsFile()), gameFolder.string() + "\r\n");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartUpWithWine, AsksAgainWhileTheAnswerNamesNoFolderWithTheGame) {
    // Gives Wine a drive D that exists but holds no game, to set it apart from drive E, which has
    // no link at all.
    fs::create_directories(home.path() / "prefix/drive_d");
    fs::create_directory_symlink("../drive_d", home.path() / "prefix/dosdevices/d:");
    const std::string dosDevices = (home.path() / "prefix/dosdevices").string();
    const std::string noFolder = "\" names no folder.";
    // Each answer comes with the reason it must bring: a folder without the game, a drive letter
    // Wine does not map, or text that names no folder. Both "E" and "e:" are reported as drive E:.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"D", "Return to Castle Wolfenstein was not found in " +
                  (fs::canonical(home.path()) / "prefix/drive_d").string() + "."},
        {"E", "Wine has no drive E: (no folder " + dosDevices + "/e:)."},
        {"e:", "Wine has no drive E: (no folder " + dosDevices + "/e:)."},
        {"CC", "\"CC" + noFolder},
        {"C:\\Games", "\"C:\\Games" + noFolder},
        {"/no/such/folder", "\"/no/such/folder" + noFolder},
        {"Games", "\"Games" + noFolder},
    };
    for (const auto& [answer, why] : cases) {
        SCOPED_TRACE(answer);
        fs::remove(settingsFile());
        dialogs.prompts.clear();
        dialogs.titlesAndDefaults.clear();
        // The wrong answer goes in first and start adds "C" behind it, so the second prompt is the
        // one that succeeds.
        dialogs.answers.push_back(answer);
        auto window = start("C");
        EXPECT_FALSE(window->state().programEnded);
        EXPECT_EQ(window->state().gameDir, gameFolder.string());
        // The second prompt puts the reason in front of the full first prompt, so no separate
        // message box is needed.
        EXPECT_EQ(dialogs.prompts,
                  (std::vector<std::string>{
                      shownPrompt, why + " Try again, or cancel to exit.\n\n" + shownPrompt}));
        ASSERT_EQ(dialogs.titlesAndDefaults.size(), 2u);
        // The rejected answer is offered again as the default text, so a small slip can be
        // corrected without typing it all anew.
        EXPECT_EQ(dialogs.titlesAndDefaults[1],
                  (std::pair<std::string, std::string>{"RTCW Install drive", answer}));
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(StartUpWithWine, EndsOnlyWhenTheUserCancelsOrAnswersNothing) {
    // The last answer of each run ends the program, either cancelled or empty. The wrong ones
    // before it must lead to another prompt and not to an exit.
    const std::vector<std::vector<std::optional<std::string>>> runs = {
        {std::nullopt}, {""}, {"E", std::nullopt}, {"CC", "/no/such/folder", "D", ""}};
    for (const auto& answers : runs) {
        std::string given;
        for (const auto& answer : answers) given += answer ? " \"" + *answer + "\"" : " cancel";
        SCOPED_TRACE("answers" + given);
        process.exits = 0;
        dialogs.prompts.clear();
        // Queues all answers but the last, which start adds itself. Assigning also drops anything
        // a previous run left unused.
        dialogs.answers.assign(answers.begin(), answers.end() - 1);
        auto window = start(answers.back());
        expectTheGameWasMissing(*window);
        // One prompt for each answer shows that the program stopped exactly at the last one.
        EXPECT_EQ(dialogs.prompts.size(), answers.size());
    }
}

TEST_F(StartUpWithWine, TheGameInTheDrivesRootGivesTheRoot) {
    fs::remove_all(driveC / "Games");
    // The name is in upper case here and in lower case elsewhere in these tests, so the search has
    // to ignore case.
    writeBytes(driveC / "SP_PAK2.PK3", "pk3");
    auto window = start("C");
    // The root gets its closing slash like any other folder, since file names are appended to it.
    EXPECT_EQ(window->state().gameDir, driveC.string() + "/");
}

TEST_F(StartUpWithWine, GoesOnWithTheFolderFoundWhenTheSettingsCannotBeWritten) {
    // The working folder does not exist, so gly.cfg has nowhere to go. The game was found all the
    // same, and the program must run with it and say what could not be saved.
    auto window = start("C", working.path() / "missing");
    EXPECT_EQ(window->state().gameDir, gameFolder.string());
    EXPECT_FALSE(window->state().programEnded);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("could not be written"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find(gameFolder.string()), std::string::npos);
}

TEST_F(StartUpWithWine, AFolderWithALineBreakIsNeverWrittenIntoTheSettingsFile) {
    // gly.cfg keeps the folder as one line: a line break would split it and
    // the next start would take only the part before the break.
    const fs::path broken = fs::canonical(working.path()) / "rt\ncw";
    writeBytes(broken / "main/sp_pak2.pk3", "pk3");
    // This answer is used first and refused; the "C" given to start answers the second prompt.
    dialogs.answers.push_back("./rt\ncw");
    auto typed = start("C");
    EXPECT_EQ(dialogs.prompts.back(),
              "\"./rt\ncw\" holds a line break, which gly.cfg cannot keep. Try again, or cancel "
              "to exit.\n\n" +
                  shownPrompt);
    // The game below the typed folder was not taken: the folder stored is the one on drive C.
    EXPECT_EQ(typed->state().gameDir, gameFolder.string());
    EXPECT_EQ(readBytes(settingsFile()), gameFolder.string() + "\r\n");

    // A drive whose only game lies below such a folder: used, not kept.
    fs::remove(settingsFile());
    dialogs.messages.clear();
    // Leaves the folder with the line break as the only place on the drive where the game can be
    // found.
    fs::remove_all(driveC / "Games");
    writeBytes(driveC / "Ga\nmes/sp_pak2.pk3", "pk3");
    auto found = start("C");
    const std::string foundDir = driveC.string() + "/Ga\nmes/";
    // The answer "C" itself was fine and asking again could not help, so the folder is used for
    // this run and a message explains why it is not kept.
    EXPECT_EQ(found->state().gameDir, foundDir);
    EXPECT_FALSE(found->state().programEnded);
    const std::string told = "The folder " + foundDir +
                             " holds a line break, which gly.cfg cannot keep. Glyphane will use "
                             "the game folder " +
                             foundDir + " for this run only.";
    EXPECT_EQ(dialogs.messages, std::vector<Message>(1, Message{told, ""}));
    // The next start will therefore search again instead of reading half a path.
    EXPECT_FALSE(fs::exists(settingsFile()));
}

// Starts in a working folder without gly.cfg, with the user's settings
// folder (not made yet) as the second place gly.cfg is looked for, as a file
// manager starts the program on a frameset in the frameset's folder.
class StartUpWithSettingsFolder : public StartUpWithWine {
  protected:
    TempFolder user;
    // A plain member and not a constant, because one test moves it to a place where it cannot be
    // made. It has to be changed before startOpening copies it into the ports.
    fs::path userFolder = user.path() / "Glyphane";
    // Worked out at each call, so it follows a changed userFolder.
    fs::path userSettingsFile() const { return userFolder / "gly.cfg"; }

    std::unique_ptr<MainWindow> startOpening(bool frameset, std::optional<std::string> answer) {
        dialogs.answers.push_back(std::move(answer));
        Ports ports{dialogs, random, process, working.path()};
        ports.settingsFolder = userFolder;
        // Tells start-up that a frameset is being opened, which decides where a new gly.cfg is
        // written but not where an existing one is looked for.
        ports.openingFrameset = frameset;
        auto window = std::make_unique<MainWindow>(ports);
        window->Form_Load();
        return window;
    }
};

TEST_F(StartUpWithSettingsFolder, TheWorkingFoldersSettingsFileComesFirstThenTheUsersOwn) {
    struct Case {
        bool inWorking, inUser;
        std::string gameDir;
    };
    // The third case decides the order: with both files present the working folder's wins.
    const std::vector<Case> cases = {
        {true, false, "W:\\Working\\"},
        {false, true, "U:\\User\\"},
        {true, true, "W:\\Working\\"},
    };
    for (const bool frameset : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(frameset ? "opening a frameset" : "a plain start") +
                         ", gly.cfg in the working folder " + (c.inWorking ? "yes" : "no") +
                         ", in the user's folder " + (c.inUser ? "yes" : "no"));
            // Both places are cleared first, so a file from an earlier case cannot answer for this
            // one.
            fs::remove(settingsFile());
            fs::remove_all(userFolder);
            if (c.inWorking)
                writeBytes(settingsFile(), "W:\\Working\\\r\n");
            if (c.inUser)
                writeBytes(userSettingsFile(), "U:\\User\\\r\n");
            auto window = startOpening(frameset, "C");
            EXPECT_EQ(window->state().gameDir, c.gameDir);
            EXPECT_TRUE(dialogs.prompts.empty());
            // A folder read from the user's file must not be copied into the working folder, or it
            // would take precedence from then on.
            EXPECT_EQ(fs::exists(settingsFile()), c.inWorking) << "none is left behind";
        }
    }
}

TEST_F(StartUpWithSettingsFolder, ANewSettingsFileGoesToTheUsersFolderOnlyWhenAFramesetIsOpened) {
    // Started without a frameset: beside the program, as always.
    auto plain = startOpening(false, "C");
    // The user's folder is known to this start too, but it is neither used nor created.
    EXPECT_EQ(readBytes(settingsFile()), gameFolder.string() + "\r\n");
    EXPECT_FALSE(fs::exists(userFolder));

    // Started on a frameset: into the user's folder, which is made for it,
    // and the frameset's folder keeps nothing.
    fs::remove(settingsFile());
    auto opening = startOpening(true, "C");
    // One prompt for each of the two starts so far: with the first file removed and none in the
    // user's folder, the second had to ask again.
    EXPECT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_EQ(opening->state().gameDir, gameFolder.string());
    EXPECT_EQ(readBytes(userSettingsFile()), gameFolder.string() + "\r\n");
    EXPECT_FALSE(fs::exists(settingsFile()));
    EXPECT_TRUE(dialogs.messages.empty());

    // Every later start from such a folder, with a frameset or without, asks
    // nothing.
    for (const bool frameset : {true, false}) {
        SCOPED_TRACE(frameset ? "opening a frameset" : "a plain start");
        // A cancelled answer is queued, so a start that asked would end without a game folder.
        auto later = startOpening(frameset, std::nullopt);
        EXPECT_EQ(later->state().gameDir, gameFolder.string());
    }
    // Still the two prompts from before, so neither later start asked.
    EXPECT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(StartUpWithSettingsFolder, AUsersFolderThatCannotBeMadeKeepsTheGameForThisRunOnly) {
    writeBytes(user.path() / "file", "a file where a folder should be");
    // The path runs through an ordinary file, so the folder cannot be created below it.
    userFolder = user.path() / "file" / "Glyphane";
    auto window = startOpening(true, "C");
    EXPECT_EQ(window->state().gameDir, gameFolder.string());
    EXPECT_FALSE(window->state().programEnded);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("cannot be made"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find("for this run only"), std::string::npos);
    // The working folder is not used as a substitute, so the frameset's folder stays without a
    // settings file even when the user's folder fails.
    EXPECT_FALSE(fs::exists(settingsFile()));
}

// Stands for the progress window: gives a scripted result.
class ScriptedRunner : public SearchRunner {
  public:
    std::optional<fs::path> result;
    std::vector<fs::path> roots;
    // Records where the search was to begin and returns at once. An empty result stands for a
    // search the user cancelled.
    std::optional<fs::path> run(const fs::path& root, const std::string&) override {
        roots.push_back(root);
        return result;
    }
};

TEST_F(StartUpWithWine, CancellingTheSearchEndsAsNotFindingTheGame) {
    ScriptedRunner cancelled;
    // The single answer is used by the first prompt. The second prompt finds the queue empty,
    // which counts as cancelling.
    dialogs.answers.push_back("C");
    MainWindow window(Ports{dialogs, random, process, working.path(), cancelled});
    EXPECT_FALSE(window.Form_Load());
    // Joining an empty name adds a closing separator, so the expected root is the resolved drive
    // folder with a slash at its end, searched once.
    EXPECT_EQ(cancelled.roots, std::vector<fs::path>{driveC / ""});
    expectTheGameWasMissing(window);
    EXPECT_EQ(dialogs.prompts.size(), 2u);  // asked again, then cancelled
}

}  // namespace
}  // namespace gly::testing
