#pragma once
// Names are 8-bit texts (Windows-1252) in the core, file and folder names
// and the window description's captions UTF-8; the windows show UTF-16.
// These conversions are the only place where one becomes the other.

#include <optional>
#include <string>

namespace gly::win32 {

std::wstring wideOfName(const std::string& bytes);
// Characters that have no 8-bit code are left out.
std::string nameOfWide(const std::wstring& text);
// The 8-bit code of a typed character, if it has one.
std::optional<unsigned char> byteOfWide(wchar_t c);
// File and folder names are UTF-8 texts in the core.
std::wstring wideOfFileText(const std::string& text);
std::string fileTextOfWide(const std::wstring& text);
// A message may hold names and file names: UTF-8 where it is valid UTF-8,
// else 8-bit; lone CRs become line breaks.
std::wstring wideOfMessage(const std::string& text);

// The window description's captions, and the core's words for its menu
// entries, are UTF-8 ("Save Frameset &As\u2026").
std::wstring wideOfCaption(const std::string& caption);

// A button's caption with its access key marked.
std::wstring buttonCaption(const std::string& caption);

}  // namespace gly::win32
