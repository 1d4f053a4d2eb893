#pragma once
// What differs between the systems the program is built for.

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace gly {

// Whether the system tells file names apart by letter case.
enum class FileNameCase { Ignored, Counts };

#ifdef _WIN32
inline constexpr FileNameCase kFileNameCase = FileNameCase::Ignored;
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr FileNameCase kFileNameCase = FileNameCase::Counts;
inline constexpr char kPathSeparator = '/';
#endif

// File and folder names are held as UTF-8 texts; this is their path. (A
// plain string would be read as 8-bit characters on Windows.)
inline std::filesystem::path pathOf(std::string_view text) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

// A path as a UTF-8 text.
inline std::string textOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Whether a path begins with two separators. On Windows such a path is a
// network share ("\\server\share\x") or a device or long path
// ("\\.\pipe\x", "\\?\C:\x"), which the standard library here takes for a
// path from the drive's root of the folder it is joined to.
inline bool beginsWithTwoSeparators([[maybe_unused]] const std::filesystem::path& path) {
#ifdef _WIN32
    const std::wstring& text = path.native();
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    return text.size() >= 2 && separator(text[0]) && separator(text[1]);
#else
    return false;
#endif
}

// `path` read from `folder`: a full path as it is, any other below `folder`.
inline std::filesystem::path pathFrom(const std::filesystem::path& folder,
                                      const std::filesystem::path& path) {
    if (beginsWithTwoSeparators(path) || path.is_absolute())
        return path;
    return folder / path;
}

// The full path of `path` as the user is shown it and the recent list keeps
// it: from the working folder, "." and ".." resolved; a path that begins
// with two separators as given.
inline std::filesystem::path fullPathOf(const std::filesystem::path& path) {
    if (beginsWithTwoSeparators(path))
        return path;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal();
}

// A folder's text ending with the separator, as file names are joined to it.
inline std::string withTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator)
        folder += kPathSeparator;
    return folder;
}

// The device name that a file name stands for on Windows, as the name
// writes it ("con" for "con.gly"): CON, PRN, AUX, NUL, COM0 to COM9 and LPT0
// to LPT9 (also with a superscript digit 1, 2 or 3), CONIN$ and CONOUT$,
// letter case ignored, with any extension and blanks before it. Nothing
// for any other name.
inline std::optional<std::string> reservedDeviceName(std::string_view fileName) {
    std::string_view base = fileName.substr(0, fileName.find('.'));
    base = base.substr(0, base.find_last_not_of(' ') + 1);
    std::string upper(base);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    constexpr std::array<std::string_view, 6> kWholeNames = {"CON", "PRN",    "AUX",
                                                             "NUL", "CONIN$", "CONOUT$"};
    const bool whole =
        std::find(kWholeNames.begin(), kWholeNames.end(), upper) != kWholeNames.end();
    // COM and LPT end in a digit or in ¹, ² or ³ (UTF-8 C2 B9, C2 B2, C2 B3).
    const std::string_view port = std::string_view(upper).substr(std::min<size_t>(3, upper.size()));
    const bool portName = (upper.starts_with("COM") || upper.starts_with("LPT")) &&
                          ((port.size() == 1 && port[0] >= '0' && port[0] <= '9') ||
                           port == "\xC2\xB9" || port == "\xC2\xB2" || port == "\xC2\xB3");
    if (!whole && !portName)
        return std::nullopt;
    return std::string(base);
}

#ifdef _WIN32
inline std::wstring wideOf(std::string_view utf8) {
    return pathOf(utf8).native();
}

inline std::string utf8Of(std::wstring_view wide) {
    return textOf(std::filesystem::path(wide));
}

// Windows' own words for a system error code, without the closing full stop.
inline std::string windowsErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words(text ? text : L"", length);
    LocalFree(text);
    while (!words.empty() && (words.back() == L'.' || iswspace(words.back()))) words.pop_back();
    if (words.empty())
        return "Windows error " + std::to_string(error);
    return utf8Of(words);
}
#endif

}  // namespace gly
