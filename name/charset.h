#pragma once
// The 8-bit character set of names: Windows-1252, as the game's players'
// files use it. Names are stored as bytes; only the view's edge converts.

#include <optional>
#include <string>

namespace gly {

// The Unicode code point of an 8-bit character.
char32_t unicodeOfByte(unsigned char byte);

// The 8-bit character of a code point, or nothing when the set has none.
std::optional<unsigned char> byteOfUnicode(char32_t codePoint);

}  // namespace gly
