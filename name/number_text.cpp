#include "name/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace gly {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads &H / &O whole numbers; `pos` stands on the "&".
double radixNumber(std::string_view text, size_t pos) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos + 1])));
    const int base = kind == 'H' ? 16 : 8;
    double value = 0;
    for (size_t i = pos + 2; i < text.size(); ++i) {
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
    std::string out;
    auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    };
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        out += text[pos++];
        skipBlanks();
    }
    bool anyDigit = false;
    auto digits = [&] {
        while (pos < text.size() && (isDigit(text[pos]) || text[pos] == ' ')) {
            if (text[pos] != ' ') {
                out += text[pos];
                anyDigit = true;
            }
            ++pos;
        }
    };
    digits();
    if (pos < text.size() && text[pos] == '.') {
        out += '.';
        ++pos;
        digits();
    }
    if (!anyDigit) {
        return {};
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        size_t p = pos + 1;
        std::string exponent = "e";
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) exponent += text[p++];
        const size_t firstDigit = p;
        while (p < text.size() && isDigit(text[p])) exponent += text[p++];
        if (p > firstDigit) out += exponent;
    }
    return out;
}

}  // namespace

double leadingNumber(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos + 1 < text.size() && text[pos] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos + 1])));
        if (kind == 'H' || kind == 'O') {
            // Too many digits overflow to infinity, which no number read can be.
            const double value = radixNumber(text, pos);
            return std::isfinite(value) ? value : 0;
        }
    }
    const std::string number = decimalPrefix(text, pos);
    if (number.empty()) return 0;
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

std::string signedNumberText(double value) {
    if (value == 0 || !std::isfinite(value)) value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(value));
    std::string digits = buffer;
    // %g may write an exponent for very large or small numbers; keep it as is.
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits;
}

bool isPlainNumber(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    size_t last = text.find_last_not_of(' ');
    std::string trimmed(text.substr(first, last - first + 1));
    char* end = nullptr;
    std::strtod(trimmed.c_str(), &end);
    return end == trimmed.c_str() + trimmed.size() && !trimmed.empty() &&
           trimmed.find_first_of("xXnN") == std::string::npos;
}

}  // namespace gly
