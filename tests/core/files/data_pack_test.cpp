/*
 * Checks that zip packs are read correctly and that damaged ones are refused with an exact reason.
 * The tests build a pack in memory with zipBytes, write it to a temporary folder, open it with
 * DataPack::open and read entries under a size limit. The damage tests start from a good pack,
 * change its bytes, mostly at offsets found by zipLayoutOf, and expect the same reason from the
 * pack's reader and in the note of loadGameGlyphs. Outside Windows, one test also compares the
 * reader with the zip and unzip tools.
 */
#include "files/data_pack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "file_helpers.h"
#include "files/game_glyphs.h"
#include "pack_helpers.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;
using namespace zip_field;

std::vector<unsigned char> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Text that deflate shrinks, long enough to take several reads.
std::string longText() {
    // The 20000 lines come to 368890 bytes: 14 fixed characters a line plus 88890 digits. That
    // stays well below the 16 MiB limit reasonOf reads with, so size alone never refuses this
    // text.
    std::string text;
    for (int line = 0; line < 20000; ++line) text += "line " + std::to_string(line) + " of text\n";
    return text;
}

class PackFolder : public ::testing::Test {
  protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path file = folder.path() / name;
        writeBytes(file, bytes);
        return file;
    }
    TempFolder folder;
};

TEST_F(PackFolder, ReadsStoredAndDeflatedEntriesByNameWhateverTheirCaseAndSlashes) {
    const std::string text = longText();
    // The flag after the content chooses deflate. The three entries cover stored data, deflated
    // data under a name with backslashes, and an empty entry that is still deflated.
    const fs::path file = write("pak0.pk3", zipBytes({{"scripts/Readme.txt", "hello", false},
                                                      {"gfx\\2d\\Text.dat", text, true},
                                                      {"empty", "", true}}));
    const auto pack = DataPack::open(file);
    ASSERT_EQ(failureOf(pack), std::nullopt);
    // Names come back in directory order with their own case and slashes; only the lookup ignores
    // these.
    EXPECT_EQ(pack->entryNames(),
              (std::vector<std::string>{"scripts/Readme.txt", "gfx\\2d\\Text.dat", "empty"}));
    EXPECT_TRUE(pack->holds("SCRIPTS\\readme.TXT"));
    EXPECT_TRUE(pack->holds("gfx/2d/text.dat"));
    // The lookup needs the whole name: neither the extension nor the folder may be left out.
    EXPECT_FALSE(pack->holds("scripts/readme"));
    EXPECT_FALSE(pack->holds("readme.txt"));

    // The second argument is the largest size accepted, and an entry of exactly that size passes:
    // "hello" has 5 bytes. The same read with 4 is refused below.
    const auto stored = pack->read("scripts/readme.txt", 5);
    ASSERT_EQ(failureOf(stored), std::nullopt);
    EXPECT_EQ(*stored, bytesOf("hello"));
    const auto deflated = pack->read("GFX/2D/TEXT.DAT", text.size());
    ASSERT_EQ(failureOf(deflated), std::nullopt);
    EXPECT_EQ(*deflated, bytesOf(text));
    // A limit of 0 still admits an empty entry, which gives an empty result and not a failure.
    const auto empty = pack->read("empty", 0);
    ASSERT_EQ(failureOf(empty), std::nullopt);
    EXPECT_TRUE(empty->empty());

    // The reason spells the entry as the pack does, Readme.txt, not as the caller asked for it.
    // For a name the pack lacks, the caller's spelling is all there is to show.
    EXPECT_EQ(failureOf(pack->read("scripts/readme.txt", 4)),
              "its entry scripts/Readme.txt is larger than 4 bytes");
    EXPECT_EQ(failureOf(pack->read("none", 100)), "it holds no none");
}

TEST_F(PackFolder, OfEqualNamesTheLastEntryCounts) {
    const auto pack =
        DataPack::open(write("pak0.pk3", zipBytes({{"a.txt", "first"}, {"A.TXT", "last"}})));
    ASSERT_EQ(failureOf(pack), std::nullopt);
    // The name asked for is spelled exactly like the first entry, yet the later A.TXT wins: an
    // exact match gets no preference.
    const auto read = pack->read("a.txt", 100);
    ASSERT_EQ(failureOf(read), std::nullopt);
    EXPECT_EQ(*read, bytesOf("last"));
}

// A pack damaged in one way, and the reason its reader gives: when opening
// it, or when reading its one entry, "gfx/2d/hudchars.tga".
struct Damage {
    std::string what;
    // A plain function pointer suffices because the lambdas in the tables capture nothing. Each
    // takes the zip by value, so it edits its own copy.
    std::string (*damage)(std::string zip);
    std::string reason;
    // False means that the pack must still open and only the read fails, so damage to one entry
    // does not make the rest of a pack unusable.
    bool whenOpened;
};

std::string storedPack() {
    return zipBytes({{"gfx/2d/hudchars.tga", std::string(300, 'x'), false}});
}

std::string deflatedPack() {
    return zipBytes({{"gfx/2d/hudchars.tga", longText(), true}});
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> table = {
        {"empty file", [](std::string) { return std::string(); },
         "it is too short to be a zip file", true},
        {"truncated", [](std::string zip) { return zip.substr(0, zip.size() / 2); },
         "it is not a zip file: the end of its directory is missing", true},
        {"text file", [](std::string) { return std::string(100, 'a'); },
         "it is not a zip file: the end of its directory is missing", true},
        {"bad end signature",
         [](std::string zip) {
             // One off the signature of an end record, 0x06054b50, so the search for the record
             // finds nothing.
             setU32(zip, zipLayoutOf(zip).endOffset + kEndSignature, 0x06054b51);
             return zip;
         },
         "it is not a zip file: the end of its directory is missing", true},
        {"more entries claimed than held",
         [](std::string zip) {
             const std::size_t end = zipLayoutOf(zip).endOffset;
             // The end record holds the entry count twice, for this disk and in total, in
             // neighbouring 16-bit fields. Both become 2, so the counts agree and the reader fails
             // only when it looks for the second entry.
             setU16(zip, end + kEndEntries, 2);
             setU16(zip, end + kEndEntries - 2, 2);
             return zip;
         },
         "entry 2 of its directory is damaged", true},
        {"directory past the end",
         [](std::string zip) {
             // The directory now starts where the file ends, so none of its bytes are in the file.
             setU32(zip, zipLayoutOf(zip).endOffset + kEndDirectoryOffset,
                    static_cast<std::uint32_t>(zip.size()));
             return zip;
         },
         "its directory lies outside the file", true},
        {"directory larger than the file",
         [](std::string zip) {
             // The value stays below the ZIP64 marker 0xFFFFFFFF, so the range check must catch
             // it. Added in 32 bits to the directory's offset, 349 in the stored pack, it would
             // wrap round to 333 and look valid.
             setU32(zip, zipLayoutOf(zip).endOffset + kEndDirectorySize, 0xFFFFFFF0);
             return zip;
         },
         "its directory lies outside the file", true},
        {"directory entry of another kind",
         [](std::string zip) {
             // This is the signature of a local header, which does not belong in the directory.
             setU32(zip, zipLayoutOf(zip).directoryOffset, 0x04034b50);
             return zip;
         },
         "entry 1 of its directory is damaged", true},
        {"ZIP64 marker",
         [](std::string zip) {
             // In the zip format, all bits set in this field say that the real offset is in a
             // ZIP64 record. The reader must report that before it treats the value as an offset
             // out of range.
             setU32(zip, zipLayoutOf(zip).endOffset + kEndDirectoryOffset, 0xFFFFFFFF);
             return zip;
         },
         "it is a ZIP64 file, which the game cannot read", true},
        {"ZIP64 entry",
         [](std::string zip) {
             // The same marker in an entry's size concerns that entry alone, so the pack opens and
             // the read fails.
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntrySize, 0xFFFFFFFF);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is a ZIP64 entry, which the game cannot read", false},
        {"encrypted",
         [](std::string zip) {
             // Bit 0 of the flags marks an encrypted entry.
             setU16(zip, zipLayoutOf(zip).directoryOffset + kEntryFlags, 1);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is encrypted", false},
        {"unknown method",
         [](std::string zip) {
             setU16(zip, zipLayoutOf(zip).directoryOffset + kEntryMethod, 12);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is packed by method 12, neither stored nor deflated",
         false},
        {"CRC mismatch",
         [](std::string zip) {
             // Sizes, method and data stay intact, so only a checksum over the bytes read can
             // reveal this.
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntryCrc, 0x12345678);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is damaged: its CRC-32 does not match its bytes", false},
        {"huge claimed size",
         [](std::string zip) {
             // Nearly 2 GiB claimed for 300 bytes of data. The reason must be the limit, not the
             // differing sizes of a stored entry, so the limit is checked first.
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntrySize, 0x7FFFFFFF);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is larger than 16 MiB", false},
        {"stored sizes differ",
         [](std::string zip) {
             // The packed size stays 300. Stored data is not compressed, so both sizes must be
             // equal.
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntrySize, 200);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is damaged: it is stored but its two sizes differ", false},
        {"packed size past the directory",
         [](std::string zip) {
             const std::size_t entry = zipLayoutOf(zip).directoryOffset;
             // Both sizes change together, or the check for differing sizes would answer first.
             // The data starts at 49, after a header of 30 bytes and a name of 19, so 400 bytes
             // would run to 449, past the directory at 349.
             setU32(zip, entry + kEntryPackedSize, 400);
             setU32(zip, entry + kEntrySize, 400);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga lies outside the file", false},
        {"header offset past the directory",
         [](std::string zip) {
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntryHeaderOffset, 0x7FFFFFF0);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga lies outside the file", false},
        {"no local header",
         [](std::string zip) {
             // The pack's one entry has its local header at offset 0, so this replaces that
             // header's signature.
             setU32(zip, 0, 0x08074b50);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is damaged: no header before its data", false},
    };
    return table;
}

// The packed size of the one entry of a pack made by zipBytes.
std::uint32_t packedSizeOf(const std::string& zip) {
    // What lies before the directory is a local header of 30 bytes, the name and the packed data.
    // For the stored pack that gives 349 - 30 - 19 = 300. An extra field or a second entry would
    // make the result wrong.
    return static_cast<std::uint32_t>(zipLayoutOf(zip).directoryOffset - 30 -
                                      std::string("gfx/2d/hudchars.tga").size());
}

std::vector<Damage> deflatedDamages() {
    return {
        {"deflated data cut short",
         [](std::string zip) {
             // The inflater runs out of input before the last block ends, while the claimed
             // unpacked size is still right.
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntryPackedSize,
                    packedSizeOf(zip) - 40);
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is damaged: its deflated data ends early", false},
        {"deflated block of no kind",
         [](std::string zip) {
             // This is the first byte of the deflated data. Its lowest three bits are all set: a
             // last block, of type 3, which deflate reserves.
             zip[30 + std::string("gfx/2d/hudchars.tga").size()] = '\xFF';
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is damaged: invalid block type", false},
        {"more bytes than claimed",
         [](std::string zip) {
             // The packed size serves as a claim that is certainly too small, since deflate
             // shrinks this text.
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntrySize, packedSizeOf(zip));
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is damaged: it holds more bytes than the directory says",
         false},
        {"fewer bytes than claimed",
         [](std::string zip) {
             // One byte too many is enough: the size must match exactly.
             setU32(zip, zipLayoutOf(zip).directoryOffset + kEntrySize,
                    static_cast<std::uint32_t>(longText().size() + 1));
             return zip;
         },
         "its entry gfx/2d/hudchars.tga is damaged: it holds fewer bytes than the directory says",
         false},
    };
}

// The reason the pack gives, when it is opened or when its entry is read.
std::string reasonOf(const fs::path& file) {
    const auto pack = DataPack::open(file);
    if (!pack)
        return "open: " + pack.reason();
    // The limit appears in the reason for a huge claimed size, and the glyph note must repeat that
    // reason, so loadGameGlyphs has to read with the same 16 MiB.
    const auto read = pack->read("gfx/2d/hudchars.tga", 16 * 1024 * 1024);
    return read ? "read" : "read: " + read.reason();
}

// The pack's reader gives the reason, and the game's glyphs are the
// stand-in with a note that names the pack and the reason.
TEST_F(PackFolder, DamagedOrHostilePackIsRefusedWithItsReason) {
    const auto check = [&](const Damage& d, const std::string& zip) {
        SCOPED_TRACE(d.what);
        // Each case overwrites the pack of the case before, so the folder holds a single pack when
        // the glyphs are loaded.
        const fs::path file = write("pak0.pk3", d.damage(zip));
        EXPECT_EQ(promptly([&] { return reasonOf(file); }),
                  (d.whenOpened ? "open: " : "read: ") + d.reason);
        const GameGlyphs glyphs = promptly([&] { return loadGameGlyphs(folder.path()); });
        EXPECT_TRUE(glyphs.standIn);
        EXPECT_EQ(glyphs.note, "pak0.pk3 cannot be read (" + d.reason +
                                   "): the Game View draws Glyphane's stand-in face.");
    };
    // The two tables need different packs: the first counts on 300 stored bytes, the second on a
    // deflate stream to damage.
    for (const Damage& d : damages()) check(d, storedPack());
    for (const Damage& d : deflatedDamages()) check(d, deflatedPack());
}

TEST_F(PackFolder, MissingFileOrFolderIsRefusedWithTheSystemsReason) {
    EXPECT_EQ(failureOf(DataPack::open(folder.path() / "none.pk3")), kNoFileReason);
    // Any reason will do for a folder; its wording is not checked.
    EXPECT_TRUE(failureOf(DataPack::open(folder.path())));
}

TEST_F(PackFolder, EndRecordIsFoundBeforeAComment) {
    std::string zip = storedPack();
    const std::string comment = "a comment naming PK\x05\x06 inside";
    // With no comment, the end record finishes with its 16-bit comment length, here set to 28. The
    // comment itself contains an end signature, which a search from the back meets first. Only 11
    // bytes remain from there, too few for a record of 22, so the search must go on.
    setU16(zip, zip.size() - 2, static_cast<std::uint16_t>(comment.size()));
    const auto pack = DataPack::open(write("pak0.pk3", zip + comment));
    ASSERT_EQ(failureOf(pack), std::nullopt);
    EXPECT_TRUE(pack->read("gfx/2d/hudchars.tga", 300));
}

#ifndef _WIN32  // Debian's zip and unzip write and read the packs
// The output of a shell command.
std::string outputOf(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, got);
    return output;
}

std::vector<std::string> linesOfText(const std::string& text) {
    std::vector<std::string> lines;
    // Expects a newline after each line, as unzip prints its list: "a\nb\n" gives "a" and "b" with
    // no empty line after them.
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST_F(PackFolder, ReadsWhatZipWritesAsUnzipReadsIt) {
    const fs::path content = folder.path() / "content";
    fs::create_directories(content / "gfx" / "2d");
    writeBytes(content / "gfx" / "2d" / "hudchars.tga",
               tgaBytes(64, 64, filledPixels(64, 64, 0xFF8000C0)));
    writeBytes(content / "readme.txt", "a pack\n");
    writeBytes(content / "long.txt", longText());
    // Level 0 stores the files and level 9 deflates them, so both ways of reading meet zip's own
    // output.
    for (const std::string level : {"-0", "-9"}) {
        SCOPED_TRACE(level);
        // Each level gets its own file, because zip adds to an archive that already exists.
        const fs::path file = folder.path() / ("pack" + level + ".pk3");
        // Running inside the content folder keeps the names in the pack relative. With -r, zip
        // also writes entries for the folders, and these must be readable too.
        ASSERT_EQ(std::system(("cd '" + content.string() + "' && zip -q -r " + level + " '" +
                               file.string() + "' gfx readme.txt long.txt")
                                  .c_str()),
                  0);
        const auto pack = DataPack::open(file);
        ASSERT_EQ(failureOf(pack), std::nullopt);
        const std::string quoted = "'" + file.string() + "'";
        EXPECT_EQ(pack->entryNames(), linesOfText(outputOf("unzip -Z1 " + quoted)));
        for (const std::string& name : pack->entryNames()) {
            SCOPED_TRACE(name);
            const auto read = pack->read(name, 16 * 1024 * 1024);
            ASSERT_EQ(failureOf(read), std::nullopt);
            EXPECT_EQ(*read, bytesOf(outputOf("unzip -p " + quoted + " '" + name + "'")));
        }
    }
}
#endif

}  // namespace
}  // namespace gly::testing
