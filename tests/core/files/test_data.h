#pragma once
// The files in tests/data: golden files and small fixtures.

#include <filesystem>
#include <string>

namespace gly::testing {

inline std::filesystem::path testData(const std::string& name) {
    return std::filesystem::path(GLYPHANE_TEST_DATA) / name;
}

}  // namespace gly::testing
