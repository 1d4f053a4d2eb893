#pragma once
// Entry texts of the frame list: " 12  :- name".

#include <string>
#include <string_view>

namespace gly {

inline constexpr std::string_view kEntrySeparator = "  :- ";

// Signed number text of `number`, the separator, then the name unchanged.
std::string MakeFrameEntry(int number, const std::string& name);

// The text after the last ":- ", or the whole entry when it holds none.
std::string FrameEntryToName(const std::string& entry);

}  // namespace gly
