#include "files/game_glyphs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>
#include <utility>

#include "files/data_pack.h"
#include "files/platform.h"
#include "files/stand_in_coverage.h"

namespace gly {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 2> kGlyphPictureExtensions = {".tga", ".jpg"};

// Changes only A to Z, so the other bytes of a name stay as they are and the order of packs does
// not depend on the locale.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

GameGlyphs standInWithNote(const std::string& why) {
    return {standInGlyphs(), true, why + ": the Game View draws Glyphane's stand-in face."};
}

// A pack's file name as the notes name it.
std::string packName(const fs::path& pack) {
    return textOf(pack.filename());
}

// The *.pk3 files in the folder, in the order the game searches them: the
// last of their names, letter case ignored, first.
Outcome<std::vector<fs::path>> packsInSearchOrder(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::pair<std::string, fs::path>> packs;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = textOf(it->path().filename());
        // Kept apart from `ec`, so an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (lowerCase(name).ends_with(".pk3") && it->is_regular_file(typeError))
            packs.emplace_back(lowerCase(name), it->path());
    }
    // A failed step also ends the loop above, so the error is checked here and a partial list is
    // never returned.
    if (ec)
        return Failure{ec.message()};
    // Descending, so "pak1.pk3" comes before "pak0.pk3". Names that differ only in letter case
    // compare equal in lower case; their paths then decide, which keeps the order fixed.
    std::sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    std::vector<fs::path> paths;
    paths.reserve(packs.size());
    for (auto& pack : packs) paths.push_back(std::move(pack.second));
    return paths;
}

// The picture `entry` of the pack, or the stand-in when it cannot be used.
GameGlyphs glyphsFrom(const fs::path& file, const DataPack& pack, const std::string& entry) {
    const auto bytes = pack.read(entry, kLargestGlyphEntryBytes);
    if (!bytes)
        return standInWithNote(packName(file) + " cannot be read (" + bytes.reason() + ")");
    auto picture = decodeGlyphPicture(*bytes);
    if (!picture)
        return standInWithNote("The glyph picture in " + packName(file) + " cannot be used (" +
                               picture.reason() + ")");
    return {*std::move(picture), false, "Glyphs from " + packName(file) + "."};
}

}  // namespace

GameGlyphs loadGameGlyphs(const fs::path& gameFolder) {
    if (gameFolder.empty())
        return standInWithNote("No game folder");
    const auto files = packsInSearchOrder(gameFolder);
    if (!files)
        return standInWithNote("The game folder cannot be read (" + files.reason() + ")");
    std::optional<std::string> unreadable;  // the first pack passed over
    std::vector<std::pair<fs::path, DataPack>> packs;
    for (const fs::path& file : *files) {
        auto pack = DataPack::open(file);
        if (pack)
            packs.emplace_back(file, *std::move(pack));
        else if (!unreadable)
            unreadable = packName(file) + " cannot be read (" + pack.reason() + ")";
    }
    // The extension is the outer loop, so a ".tga" in the last pack searched still wins over a
    // ".jpg" in the first.
    for (const std::string_view extension : kGlyphPictureExtensions) {
        const std::string entry = std::string(kGlyphPictureEntry) + std::string(extension);
        for (const auto& [file, pack] : packs) {
            if (pack.holds(entry))
                return glyphsFrom(file, pack, entry);
        }
    }
    if (unreadable)
        return standInWithNote(*unreadable);
    return standInWithNote("No pack in the game folder holds the glyph picture");
}

const GlyphPicture& standInGlyphs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const GlyphPicture picture = [] {
        GlyphPicture white{kStandInSide, kStandInSide, {}};
        white.rgba.reserve(static_cast<std::size_t>(kStandInSide) * kStandInSide * 4);
        // White leaves the text's colour unchanged when multiplied.
        for (const unsigned char coverage : kStandInCoverage)
            white.rgba.insert(white.rgba.end(), {255, 255, 255, coverage});
        return white;
    }();
    return picture;
}

}  // namespace gly
