#include "files/settings.h"

#include <algorithm>
#include <sstream>

#include "files/platform.h"
#include "files/text_file.h"
#include "name/charset.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#endif

namespace gly {
namespace {

namespace fs = std::filesystem;

// The letter of an answer written as a drive: "C", "c", "C:", "C:\" or "C:/".
std::optional<char> driveLetterOf(const std::string& answer) {
    const bool startsWithLetter = !answer.empty() && ((answer[0] >= 'A' && answer[0] <= 'Z') ||
                                                      (answer[0] >= 'a' && answer[0] <= 'z'));
    if (!startsWithLetter)
        return std::nullopt;
    const std::string rest = answer.substr(1);
    if (rest.empty() || rest == ":" || rest == ":\\" || rest == ":/")
        return answer[0];
    return std::nullopt;
}

#ifndef _WIN32
fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

// The folder Wine shows as drive `letter`.
fs::path wineDrive(char letter) {
    const char* prefix = std::getenv("WINEPREFIX");
    const fs::path prefixFolder = prefix && *prefix ? fs::path(prefix) : homeFolder() / ".wine";
    const char lower =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return prefixFolder / "dosdevices" / (std::string(1, lower) + ":");
}

// A typed text as file names are written here (UTF-8); typed texts are 8-bit.
std::string fileSystemText(const std::string& typed) {
    std::string text;
    for (const unsigned char byte : typed) {
        const char32_t c = unicodeOfByte(byte);
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// A typed folder: "~" stands for the home folder; relative folders lie below
// the working folder.
fs::path typedFolder(const std::string& answer, const fs::path& workingFolder) {
    const std::string folder = fileSystemText(answer);
    if (folder == "~" || folder.starts_with("~/"))
        return homeFolder().string() + folder.substr(1);
    return workingFolder / folder;
}

// The folder itself with every link and "." or ".." resolved, so that the
// game folder found reads plainly; nullopt when it is no folder.
std::optional<fs::path> existingFolder(const fs::path& path) {
    std::error_code error;
    fs::path folder = fs::canonical(path, error);
    if (error || !fs::is_directory(folder, error))
        return std::nullopt;
    return folder;
}
#endif

// Whether the folder lists an entry of exactly this name, letter case included,
// also where the system ignores letter case when opening files.
bool listsExactName(const fs::path& folder, const std::string& name) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename() == name)
            return true;
    }
    return false;
}

// What is said of a folder, or an answer naming one, whose path holds a line
// break: gly.cfg keeps the folder as one line, which the break would split.
std::string lineBreakLine(const std::string& named) {
    return named + " holds a line break, which gly.cfg cannot keep.";
}

bool holdsLineBreak(const std::string& text) {
    return text.find('\n') != std::string::npos;
}

// Why an answer gave no folder to search, as the user is told.
std::string noFolderLine(const std::string& answer) {
    if (holdsLineBreak(answer))
        return lineBreakLine("\"" + answer + "\"");
#ifdef _WIN32
    return "\"" + answer + "\" is not a drive letter.";
#else
    if (const auto letter = driveLetterOf(answer)) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(*letter)));
        return "Wine has no drive " + std::string(1, upper) + ": (no folder " +
               wineDrive(*letter).string() + ").";
    }
    return "\"" + answer + "\" names no folder.";
#endif
}

}  // namespace

// The drive prompt as shown: where Wine maps the drives, a folder is taken too.
std::string drivePromptShown() {
#ifdef _WIN32
    return kDrivePrompt;
#else
    return kDrivePrompt + "\n" + kFolderHint;
#endif
}

// The drive prompt shown again after an answer that gave no game.
std::string retryPrompt(const std::string& answer, const std::optional<fs::path>& root) {
    const std::string why =
        root ? "Return to Castle Wolfenstein was not found in " + root->string() + "."
             : noFolderLine(answer);
    return why + " Try again, or cancel to exit.\n\n" + drivePromptShown();
}

// The folder part of a file's path, with its trailing separator.
std::string folderOf(const std::string& file) {
    return file.substr(0, file.rfind(kPathSeparator) + 1);
}

namespace {

// The first line of the program's own file `name` in `folder` (none for an
// empty file); nothing when no file has exactly that name.
std::optional<Outcome<Lines>> readOwnFile(const fs::path& folder, const std::string& name) {
    if (folder.empty() || !listsExactName(folder, name))
        return std::nullopt;
    return readFirstLine(folder / name);
}

// Writes the program's own file `name` with its one line, making the user's
// settings folder first when it is not there yet.
Done writeOwnFile(const SettingsPlace& place, const std::string& name, const std::string& line) {
    if (place.folder.empty())
        return Failure{"Glyphane has no settings folder to keep " + name + " in."};
    if (place.isUserFolder) {
        std::error_code error;
        fs::create_directories(place.folder, error);
        if (error) {
            return Failure{"The settings folder " + textOf(place.folder) +
                           " cannot be made: " + error.message() + "."};
        }
    }
    return writeLines(place.folder / name, {line});
}

}  // namespace

SettingsPlace settingsPlaceOf(const fs::path& workingFolder, const fs::path& userFolder,
                              bool openingFrameset) {
    if (listsExactName(workingFolder, kSettingsFileName))
        return {workingFolder, false};
    const bool userFolderHasOne =
        !userFolder.empty() && listsExactName(userFolder, kSettingsFileName);
    if (userFolderHasOne || openingFrameset)
        return {userFolder, true};
    return {workingFolder, false};
}

std::optional<std::string> unkeepableReason(const std::string& gameDir) {
    if (!holdsLineBreak(gameDir))
        return std::nullopt;
    return lineBreakLine("The folder " + gameDir);
}

std::optional<Outcome<std::string>> readSettings(const fs::path& folder) {
    const auto read = readOwnFile(folder, kSettingsFileName);
    if (!read)
        return std::nullopt;
    if (!*read)
        return Failure{read->reason()};
    if ((*read)->empty())
        return Failure{"The settings file " + (folder / kSettingsFileName).string() + " is empty."};
    return (*read)->front();
}

Done saveSettings(const SettingsPlace& place, const std::string& gameDir) {
    if (const auto why = unkeepableReason(gameDir))
        return Failure{*why};
    return writeOwnFile(place, kSettingsFileName, gameDir);
}

std::optional<Outcome<GameId>> readGameChoice(const fs::path& folder) {
    const auto read = readOwnFile(folder, kGameChoiceFileName);
    if (!read)
        return std::nullopt;
    if (!*read)
        return Failure{read->reason()};
    const std::string key = (*read)->empty() ? std::string() : (*read)->front();
    for (const GameProfile& game : gameProfiles()) {
        if (game.key == key)
            return game.id;
    }
    return Failure{"The file " + (folder / kGameChoiceFileName).string() +
                   " names no game Glyphane knows (\"" + key + "\")."};
}

Done saveGameChoice(const SettingsPlace& place, GameId game) {
    return writeOwnFile(place, kGameChoiceFileName, gameProfile(game).key);
}

namespace {

std::string placeKey(GamePlace place) {
    switch (place) {
        case GamePlace::Scoreboard:
            return "scoreboard";
        case GamePlace::Chat:
            return "chat";
        case GamePlace::Kill:
            return "kill";
        case GamePlace::Crosshair:
            return "crosshair";
    }
    return {};
}

std::optional<GameViewChoice> gameViewChoiceOf(const std::string& line) {
    std::istringstream words(line);
    std::string shown, place, rest;
    int zoom = 0;
    if (!(words >> shown >> place >> zoom) || (words >> rest))
        return std::nullopt;
    GameViewChoice choice;
    if (shown != "shown" && shown != "hidden")
        return std::nullopt;
    choice.shown = shown == "shown";
    const auto known = std::find_if(std::begin(kGamePlaces), std::end(kGamePlaces),
                                    [&](GamePlace p) { return placeKey(p) == place; });
    if (known == std::end(kGamePlaces) || zoom < 1 || zoom > 3)
        return std::nullopt;
    choice.place = *known;
    choice.zoom = zoom;
    return choice;
}

}  // namespace

std::optional<Outcome<GameViewChoice>> readGameViewChoice(const fs::path& folder) {
    const auto read = readOwnFile(folder, kGameViewFileName);
    if (!read)
        return std::nullopt;
    if (!*read)
        return Failure{read->reason()};
    const std::string line = (*read)->empty() ? std::string() : (*read)->front();
    if (const auto choice = gameViewChoiceOf(line))
        return *choice;
    return Failure{"The file " + (folder / kGameViewFileName).string() +
                   " holds no Game View choice Glyphane knows (\"" + line + "\")."};
}

Done saveGameViewChoice(const SettingsPlace& place, const GameViewChoice& choice) {
    return writeOwnFile(place, kGameViewFileName,
                        std::string(choice.shown ? "shown " : "hidden ") + placeKey(choice.place) +
                            " " + std::to_string(choice.zoom));
}

std::optional<fs::path> searchRootFor(const std::string& answer, const fs::path& workingFolder) {
    if (holdsLineBreak(answer))
        return std::nullopt;
    const std::optional<char> letter = driveLetterOf(answer);
#ifdef _WIN32
    (void)workingFolder;
    if (!letter)
        return std::nullopt;
    return fs::path(std::string(1, *letter) + ":\\");
#else
    if (letter)
        return existingFolder(wineDrive(*letter));
    if (answer.starts_with('~') || answer.find('/') != std::string::npos) {
        return existingFolder(typedFolder(answer, workingFolder));
    }
    return std::nullopt;
#endif
}

}  // namespace gly
