#include "app/access_keys.h"

#include <utility>

namespace gly {
namespace {

// Each button caption's access key, a letter of the caption.
constexpr std::pair<std::string_view, char> kAccessKeys[] = {
    {"Add", 'A'},  {"Copy", 'C'}, {"Del", 'D'},  {"Apply", 'y'},  {"Play", 'P'},
    {"Stop", 'S'}, {"Open", 'n'}, {"Save", 'v'}, {"Cancel", 'l'},
};

}  // namespace

std::string withAccessKey(std::string_view caption) {
    std::string marked(caption);
    for (const auto& [text, key] : kAccessKeys) {
        if (text == caption)
            marked.insert(caption.find(key), 1, '&');
    }
    return marked;
}

}  // namespace gly
