#include "name/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace gly {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number too large for a double is read as the largest one of its sign, so
// that it stays a number out of every range (a time the game cannot wait)
// instead of passing for 0.
double withinDoubles(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isinf(value) ? std::copysign(kLargest, value) : value;
}

// Reads &H / &O whole numbers; `pos` stands on the "&".
double radixNumber(std::string_view text, size_t pos) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos + 1])));
    const int base = kind == 'H' ? 16 : 8;
    double value = 0;
    for (size_t i = pos + 2; i < text.size(); ++i) {
        if (text[i] == ' ')
            continue;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        int digit = -1;
        if (isDigit(c)) {
            digit = c - '0';
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0 || digit >= base) {
            break;
        }
        value = value * base + digit;
    }
    return value;
}

// Copies the longest leading decimal number of `text` from `pos`, blanks
// inside it dropped, into a form strtod reads exactly.
std::string decimalPrefix(std::string_view text, size_t pos) {
    auto at = [&](std::string_view chars) {
        return pos < text.size() && chars.find(text[pos]) != std::string_view::npos;
    };
    auto sign = [&] { return at("+-") ? std::string(1, text[pos++]) : std::string(); };
    // The digits from `pos` on, blanks among them skipped.
    auto digits = [&] {
        std::string found;
        for (; at("0123456789 "); ++pos) {
            if (text[pos] != ' ')
                found += text[pos];
        }
        return found;
    };
    std::string number = sign();
    std::string mantissa = digits();
    if (at(".")) {
        ++pos;
        mantissa += "." + digits();
    }
    if (mantissa.find_first_not_of('.') == std::string::npos)
        return {};
    number += mantissa;
    if (at("eEdD")) {
        ++pos;
        while (at(" ")) ++pos;
        const std::string exponentSign = sign();
        // An exponent without digits is no exponent: the number ends before it.
        if (const std::string exponent = digits(); !exponent.empty())
            number += "e" + exponentSign + exponent;
    }
    return number;
}

// A number of 0 or more in plain decimal form: at most 15 significant
// digits, no trailing zeros, no zero before the point, never an exponent.
std::string plainDecimal(double magnitude) {
    if (magnitude == 0)
        return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);  // d.dddddddddddddde±x
    const std::string_view written = buffer;
    const size_t exponentAt = written.find('e');
    std::string digits =
        std::string(1, written[0]) + std::string(written.substr(2, exponentAt - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(buffer + exponentAt + 1);
    if (exponent < 0)
        return "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

double leadingNumber(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos + 1 < text.size() && text[pos] == '&') {
        const char kind =
            static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos + 1])));
        if (kind == 'H' || kind == 'O')
            return withinDoubles(radixNumber(text, pos));
    }
    const std::string number = decimalPrefix(text, pos);
    if (number.empty())
        return 0;
    return withinDoubles(std::strtod(number.c_str(), nullptr));
}

std::string signedNumberText(double value) {
    if (value == 0 || !std::isfinite(value))
        value = 0;
    return (value < 0 ? "-" : " ") + plainDecimal(std::fabs(value));
}

bool isPlainNumber(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    size_t last = text.find_last_not_of(' ');
    std::string trimmed(text.substr(first, last - first + 1));
    char* end = nullptr;
    std::strtod(trimmed.c_str(), &end);
    return end == trimmed.c_str() + trimmed.size() && !trimmed.empty() &&
           trimmed.find_first_of("xXnN") == std::string::npos;
}

}  // namespace gly
