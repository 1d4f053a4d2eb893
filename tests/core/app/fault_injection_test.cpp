// Saving a frameset and exporting the script onto a disk that fills up in
// the middle of the file: each reports the system's reason, leaves the old
// file whole and no temporary file behind, and changes nothing in the
// window.

#include <gtest/gtest.h>

#include "disk_fills_up.h"
#include "files/script_export.h"
#include "files_fixture.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

// Names that make a frameset or a script far larger than kRoomLeft.
std::vector<std::string> manyNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) names.push_back("^1frame " + std::to_string(i) + " of many");
    return names;
}

TEST_P(DiskFillsUp, ASaveKeepsTheOldFramesetAndTheList) {
    StartedWindow app;
    MainWindow& window = app.window;
    app.makeFrames({"old"});
    window.mnufilesave_Click();
    window.userOpensFolder(disk().string());
    window.userEditsFileName("work.gly");
    window.cmdopen_Click();
    const std::string oldFile = fileBytes(disk() / "work.gly");
    ASSERT_FALSE(oldFile.empty());

    app.makeFrames(manyNames());
    window.mnufilesave_Click();
    window.userOpensFolder(disk().string());
    window.userEditsFileName("work.gly");
    const FilesState before = FilesState::of(window);
    whenFull([&] {
        window.cmdopen_Click();
        EXPECT_EQ(app.dialogs.messages, oneMessage("The file " + (disk() / "work.gly").string() +
                                                   " could not be written: " + reason() + "."));
        EXPECT_EQ(FilesState::of(window), before);
        EXPECT_EQ(fileBytes(disk() / "work.gly"), oldFile);
        EXPECT_EQ(files(), std::vector<std::string>{"work.gly"});
    });
}

TEST_P(DiskFillsUp, AnExportKeepsTheOldScriptAndTheList) {
    StartedWindow app;
    MainWindow& window = app.window;
    WindowArrangement::setGameFolder(window, disk().string() + "/");
    app.makeFrames({"old"});
    window.mnufileexport_Click();
    const fs::path script = disk() / kScriptFileName;
    const std::string oldScript = fileBytes(script);
    ASSERT_FALSE(oldScript.empty());

    app.makeFrames(manyNames());
    app.dialogs.messages.clear();
    const FilesState before = FilesState::of(window);
    whenFull([&] {
        window.mnufileexport_Click();
        EXPECT_EQ(app.dialogs.messages, oneMessage("The file " + script.string() +
                                                   " could not be written: " + reason() + "."));
        EXPECT_EQ(FilesState::of(window), before);
        EXPECT_EQ(fileBytes(script), oldScript);
        EXPECT_EQ(files(), std::vector<std::string>{kScriptFileName});
    });
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskFillsUp,
                         ::testing::Values(FullDisk::SmallFileSystem, FullDisk::FileSizeLimit),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace gly::testing
