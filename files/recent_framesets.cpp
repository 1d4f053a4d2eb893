/*
 * Turns the list of framesets into text lines and back, so that a path with control bytes still
 * takes one line. Saving puts the magic line first and escapes each path; reading takes that line
 * as the sign to unescape, and without it reads the lines as raw paths. Only entries that start at
 * a root are kept. withRecentFrameset changes a list in memory alone, so its result lasts only
 * once saveRecentFramesets has written it.
 */
#include "files/recent_framesets.h"

#include <algorithm>
#include <cstdio>

#include "files/platform.h"
#include "files/text_file.h"

namespace gly {
namespace fs = std::filesystem;
namespace {

// More than a list of kRecentFramesetCount entries takes, even with every
// byte of 4096-byte paths escaped; of a larger file only this much is read.
constexpr std::uintmax_t kRecentListBytes = std::uintmax_t{64} * 1024;

// The percent sign is escaped too, or a path holding the text %41 would read back as A. Bytes
// above 0x7F pass, which leaves UTF-8 letters as they are.
bool escaped(unsigned char byte) {
    return byte < ' ' || byte == '%' || byte == 0x7F;
}

std::string escapedPath(const std::string& path) {
    std::string line;
    for (const char c : path) {
        if (!escaped(static_cast<unsigned char>(c))) {
            line += c;
            continue;
        }
        // Percent sign, two hex digits and the closing null fill the four bytes.
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
        line += code;
    }
    return line;
}

// Takes capitals only, as escapedPath writes them, so %0a counts as broken.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The path an escaped line holds; nothing when an escape is broken or a
// byte that is always escaped stands bare.
std::optional<std::string> unescapedPath(const std::string& line) {
    std::string path;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%') {
            if (escaped(static_cast<unsigned char>(line[i])))
                return std::nullopt;
            path += line[i];
            continue;
        }
        // Both digits must lie inside the line: a percent sign with one character after it is
        // refused. For %0A, high is 0 and low is 10, giving byte 10.
        const int high = i + 2 < line.size() ? hexDigit(line[i + 1]) : -1;
        const int low = high < 0 ? -1 : hexDigit(line[i + 2]);
        if (low < 0)
            return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

// The frameset an entry names: a path from a root, or nothing (a relative
// path would name a file in whatever folder the program runs in).
std::optional<fs::path> framesetOf(const std::optional<std::string>& entry) {
    if (!entry)
        return std::nullopt;
    const fs::path file = pathOf(*entry);
    if (!file.has_root_directory())
        return std::nullopt;
    return file;
}

}  // namespace

RecentList readRecentList(const fs::path& settingsFolder) {
    RecentList list;
    if (settingsFolder.empty())
        return list;
    std::error_code ec;
    const fs::path file = settingsFolder / kRecentFileName;
    // symlink_status does not follow a link, so one whose target is gone still counts as there and
    // goes on to the read.
    if (!fs::exists(fs::symlink_status(file, ec)))
        return list;
    const Outcome<Lines> lines = readLeadingLines(file, kRecentListBytes);
    if (!lines) {
        list.unreadable = lines.reason();
        return list;
    }
    const bool escapedLines = !lines->empty() && lines->front() == kRecentListMagic;
    bool anyEntry = false;
    for (size_t i = escapedLines ? 1 : 0; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (line.empty())
            continue;
        anyEntry = true;
        const auto frameset = framesetOf(escapedLines ? unescapedPath(line) : line);
        if (frameset && list.framesets.size() < kRecentFramesetCount)
            list.framesets.push_back(*frameset);
    }
    // A file with nothing but the magic line or blank lines is an empty list, not an unreadable
    // one.
    if (anyEntry && list.framesets.empty()) {
        list.unreadable =
            "The file " + textOf(file) + " could not be read: none of its lines names a frameset.";
    }
    return list;
}

RecentFramesets readRecentFramesets(const fs::path& settingsFolder) {
    return readRecentList(settingsFolder).framesets;
}

Done saveRecentFramesets(const fs::path& settingsFolder, const RecentFramesets& framesets) {
    std::error_code ec;
    fs::create_directories(settingsFolder, ec);
    if (ec) {
        return Failure{"The settings folder " + textOf(settingsFolder) +
                       " cannot be made: " + ec.message() + "."};
    }
    Lines lines{kRecentListMagic};
    lines.reserve(framesets.size() + 1);
    for (const fs::path& file : framesets) lines.push_back(escapedPath(textOf(file)));
    return writeLines(settingsFolder / kRecentFileName, lines);
}

// Paths match by spelling, without asking the disk. With A B C D E, adding C gives C A B D E, and
// adding F gives F A B C D.
RecentFramesets withRecentFrameset(RecentFramesets framesets, const fs::path& file) {
    std::erase(framesets, file);
    framesets.insert(framesets.begin(), file);
    if (framesets.size() > kRecentFramesetCount)
        framesets.resize(kRecentFramesetCount);
    return framesets;
}

}  // namespace gly
