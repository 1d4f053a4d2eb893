#pragma once
// What differs between the systems the program is built for.

#include <filesystem>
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

// A folder's text ending with the separator, as file names are joined to it.
inline std::string withTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator)
        folder += kPathSeparator;
    return folder;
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
