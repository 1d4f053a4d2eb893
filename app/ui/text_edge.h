#pragma once
// Names are 8-bit texts (Windows-1252) in the core; the widgets show Unicode.
// These two conversions are the only place where one becomes the other.

#include <QString>
#include <string>

namespace gly {

QString toQString(const std::string& bytes);

// Characters that have no 8-bit code are left out.
std::string toBytes(const QString& text);

}  // namespace gly
