#include "frames/frame_times.h"

#include <cstdlib>
#include <string>

#include "name/number_text.h"

namespace gly {
namespace {

// A plain number a frameset file writes back as it was read.
bool isKeptNumber(const std::string& text) {
    return isPlainNumber(text) && std::isfinite(std::strtod(text.c_str(), nullptr));
}

}  // namespace

bool isTimeText(std::string_view text) {
    const std::string typed(text);
    // A digit more completes the start of a number ("-" gives "-0").
    return isKeptNumber(typed) || isKeptNumber(typed + "0");
}

}  // namespace gly
