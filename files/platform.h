#pragma once
// What differs between the systems the program is built for.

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

}  // namespace gly
