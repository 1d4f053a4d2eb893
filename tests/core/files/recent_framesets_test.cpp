// The recent framesets' list: which framesets it keeps and in what order,
// and the file that keeps it between runs.

#include <gtest/gtest.h>

#include "file_helpers.h"
#include "files/recent_framesets.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(RecentFramesetList, NewestFirstWithoutRepeatsAndAtMostFive) {
    struct Case {
        RecentFramesets before;
        const char* added;
        RecentFramesets after;
    };
    // A frameset already listed moves to the front instead of appearing twice. A full list drops
    // its oldest entry for a new one, but loses nothing when its own last entry is added again.
    const Case cases[] = {
        {{}, "/a.gly", {"/a.gly"}},
        {{"/a.gly", "/b.gly"}, "/b.gly", {"/b.gly", "/a.gly"}},
        {{"/1", "/2", "/3", "/4", "/5"}, "/6", {"/6", "/1", "/2", "/3", "/4"}},
        {{"/1", "/2", "/3", "/4", "/5"}, "/5", {"/5", "/1", "/2", "/3", "/4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        EXPECT_EQ(withRecentFrameset(c.before, c.added), c.after);
    }
}

TEST(RecentFramesetList, IsKeptInTheSettingsFolderItMakes) {
    TempFolder home;
    // Neither of the two folder levels exists yet, so saving has to make both.
    const fs::path settings = home.path() / "config" / "Glyphane";
    const RecentFramesets kept = {"/x/é one.gly", "/y/two.gly"};
    ASSERT_TRUE(saveRecentFramesets(settings, kept));
    EXPECT_EQ(readRecentFramesets(settings), kept);
    EXPECT_EQ(readRecentFramesets(home.path() / "missing"), RecentFramesets{});
    EXPECT_EQ(readRecentFramesets({}), RecentFramesets{});
    // The blank line is passed over without using up a place, and the sixth path falls off the
    // end.
    writeBytes(settings / kRecentFileName, "/1\r\n\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n");
    EXPECT_EQ(readRecentFramesets(settings), (RecentFramesets{"/1", "/2", "/3", "/4", "/5"}));
}

TEST(RecentFramesetList, NoPathSplitsIntoTwoEntries) {
    TempFolder settings;
    // A raw line break would end the entry early, so it has to be escaped in the file. The percent
    // sign needs the same care: a path that really holds "%25" must not come back with a bare "%".
    const RecentFramesets kept = {"/x/a\ny.gly", "/x/100%25 \r%.gly", "/x/\x01\x7f.gly"};
    ASSERT_TRUE(saveRecentFramesets(settings.path(), kept));
    EXPECT_EQ(readRecentFramesets(settings.path()), kept);
}

TEST(RecentFramesetList, EntriesThatCannotBeReadAreLeftOutOneByOne) {
    TempFolder settings;
    const fs::path file = settings.path() / kRecentFileName;
    // This first line tells the two forms apart: below it "%" starts an escape, without it "/2%zz"
    // is a plain path.
    const std::string escapedList = "GLY-Recent framesets\r\n";
    struct Case {
        std::string bytes;
        RecentFramesets read;
    };
    // In the second case the broken escapes, the relative path and the raw control byte are
    // dropped, while "%2Fd%0A" counts as absolute because it is judged after decoding. In the last
    // case "bad" takes none of the five places.
    const std::vector<Case> cases = {
        // One raw path a line, as lists were written before escapes.
        {"/1\r\nrelative.gly\r\n\r\n/2%zz\r\n", {"/1", "/2%zz"}},
        {escapedList + "/a%zz\r\n/b\r\nc.gly\r\n%2Fd%0A\r\n/e%4\r\n/f\x01\r\n", {"/b", "/d\n"}},
        // Of a list too large, its first entries.
        {escapedList + "/1\r\n/2\r\n" + std::string(10'000'000, 'x'), {"/1", "/2"}},
        {escapedList + "/1\r\n/2\r\n/3\r\n/4\r\nbad\r\n/5\r\n/6\r\n",
         {"/1", "/2", "/3", "/4", "/5"}},
    };
    for (const Case& c : cases) {
        // Cut short so that a failure does not print the ten-million-byte case.
        SCOPED_TRACE(c.bytes.substr(0, 60));
        writeBytes(file, c.bytes);
        EXPECT_EQ(readRecentFramesets(settings.path()), c.read);
    }
}

}  // namespace
}  // namespace gly::testing
