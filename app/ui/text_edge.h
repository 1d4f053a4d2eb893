#pragma once
// Names are 8-bit texts (Windows-1252) in the core, file and folder names
// the file system's own; the widgets show Unicode. These conversions are the
// only place where one becomes the other.

#include <QString>
#include <string>

namespace gly {

QString toQString(const std::string& bytes);

// Characters that have no 8-bit code are left out.
std::string toBytes(const QString& text);

// File and folder names are the file system's texts (UTF-8), not names.
QString fromFileSystemText(const std::string& text);
std::string toFileSystemText(const QString& text);

}  // namespace gly
