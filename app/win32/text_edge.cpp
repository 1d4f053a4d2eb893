/*
 * Converts between the core's texts and UTF-16: names go character by character through the 8-bit
 * code table, captions and file names through the UTF-8 helpers, and messages by whichever of the
 * two fits their bytes.
 */
#include "app/win32/text_edge.h"

#include <windows.h>

#include "app/access_keys.h"
#include "files/platform.h"
#include "name/charset.h"

namespace gly::win32 {
namespace {

// Empty text is tested apart, since MultiByteToWideChar gives 0 for a length of 0 just as it does
// for invalid bytes.
bool validUtf8(const std::string& text) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                               static_cast<int>(text.size()), nullptr, 0) > 0 ||
           text.empty();
}

}  // namespace

std::wstring wideOfName(const std::string& bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed.
    for (const char byte : bytes)
        text.push_back(static_cast<wchar_t>(unicodeOfByte(static_cast<unsigned char>(byte))));
    return text;
}

std::wstring buttonCaption(const std::string& caption) {
    return wideOfName(withAccessKey(caption));
}

std::wstring wideOfCaption(const std::string& caption) {
    return wideOf(caption);
}

std::string nameOfWide(const std::wstring& text) {
    std::string bytes;
    for (const wchar_t c : text) {
        if (const auto byte = byteOfUnicode(static_cast<char32_t>(c)))
            bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::optional<unsigned char> byteOfWide(wchar_t c) {
    return byteOfUnicode(static_cast<char32_t>(c));
}

std::wstring wideOfFileText(const std::string& text) {
    return wideOf(text);
}

std::string fileTextOfWide(const std::wstring& text) {
    return utf8Of(text);
}

std::wstring wideOfMessage(const std::string& text) {
    const std::wstring wide = validUtf8(text) ? wideOf(text) : wideOfName(text);
    std::wstring shown;
    for (size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == L'\r') {
            shown += L"\r\n";
            // Steps over the LF of a CR LF pair, so that "a\r\nb" keeps one line break instead of
            // getting two.
            if (i + 1 < wide.size() && wide[i + 1] == L'\n')
                ++i;
        } else if (wide[i] == L'\n') {
            shown += L"\r\n";
        } else {
            shown += wide[i];
        }
    }
    return shown;
}

}  // namespace gly::win32
