/*
 * Joins a number and a name into one entry text, and cuts the name out again after the last mark.
 */
#include "frames/frame_entry.h"

#include "name/number_text.h"

namespace gly {

std::string MakeFrameEntry(int number, const std::string& name) {
    std::string entry = signedNumberText(number);
    entry += kEntrySeparator;
    entry += name;
    return entry;
}

std::string FrameEntryToName(const std::string& entry) {
    const size_t at = entry.rfind(":- ");
    return at == std::string::npos ? entry : entry.substr(at + 3);
}

}  // namespace gly
