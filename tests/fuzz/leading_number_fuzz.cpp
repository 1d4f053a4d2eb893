// Any text read as a number gives a finite number, and every number written
// as signed number text reads back as the same text.

#include <cmath>
#include <cstring>

#include "fuzz_support.h"
#include "name/number_text.h"

namespace gly::fuzzing {
namespace {

void checkWrittenNumber(double value) {
    const std::string text = signedNumberText(value);
    require(!text.empty() && (text[0] == ' ' || text[0] == '-'), "a blank or minus sign first");
    require(isPlainNumber(text + " "), "a written number is a plain number");
    // Near the largest number, 15 significant digits round up past it; such
    // a text reads as the largest number, which is written the same way.
    const double read = leadingNumber(text);
    require(std::isfinite(read), "a written number reads as a finite number");
    require(signedNumberText(read) == text, "a written number reads back as itself");
}

}  // namespace
}  // namespace gly::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    using namespace gly::fuzzing;
    const std::string text = textOf(data, size);
    const double value = leadingNumber(text);
    require(std::isfinite(value), "the leading-number rule gives a finite number");
    (void)isPlainNumber(text);
    checkWrittenNumber(value);
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkWrittenNumber(raw);
    }
    return 0;
}
