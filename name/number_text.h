#pragma once
// Reading texts as numbers and writing numbers as texts, the one way the
// whole program does it (time field, FX value, frameset files, the script).

#include <string>
#include <string_view>

namespace gly {

// The leading-number rule: leading blanks skipped, the longest leading number
// taken (sign, digits, point and fraction, exponent), blanks inside it
// skipped, &H / &O read as hexadecimal / octal whole numbers; a text that
// does not begin with a number gives 0. A number too large for a double
// gives the largest double of its sign.
double leadingNumber(std::string_view text);

// Signed number text: a blank (or "-") and the number in plain decimal form
// (never an exponent, which the game does not read) with at most 15
// significant digits, no trailing zeros and no zero before the point.
std::string signedNumberText(double value);

// Whether a text holds a number and nothing else but blanks around it.
bool isPlainNumber(std::string_view text);

}  // namespace gly
