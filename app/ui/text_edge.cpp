/*
 * Maps bytes to Unicode and back one character at a time through the charset functions, while file
 * system text passes straight through as UTF-8.
 */
#include "app/ui/text_edge.h"

#include <QList>

#include "name/charset.h"

namespace gly {

QString toQString(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const char32_t codePoint = unicodeOfByte(static_cast<unsigned char>(byte));
        text.append(QChar(static_cast<char16_t>(codePoint)));
    }
    return text;
}

std::string toBytes(const QString& text) {
    std::string bytes;
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is looked up once as a whole, not
    // as two halves.
    for (const char32_t codePoint : text.toUcs4()) {
        if (const auto byte = byteOfUnicode(codePoint))
            bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

QString fromFileSystemText(const std::string& text) {
    return QString::fromStdString(text);
}

std::string toFileSystemText(const QString& text) {
    return text.toStdString();
}

}  // namespace gly
