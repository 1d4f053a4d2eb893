#pragma once
// The keyboard rules both windows follow: the access keys of the window's
// buttons and boxes (Alt with the marked letter presses the button), and
// which keys type a character.

#include <array>
#include <string>
#include <string_view>

namespace gly {

// A button's caption with its access key marked by '&' before the letter:
// "Add" gives "&Add". The keys are unique within the window, and none is
// that of a menu title (File, Edit, Options, Help). A caption without a key
// comes back as it is.
std::string withAccessKey(std::string_view caption);

// The captions of the "Save changes?" box's buttons: Save, Discard, Cancel.
inline constexpr std::array<std::string_view, 3> kSaveChoiceCaptions = {"&Save", "&Discard",
                                                                        "&Cancel"};

// Whether a key pressed with Alt or Ctrl held types its character. Alt with
// a key chooses a menu or a control by its access key instead; Ctrl and Alt
// together are AltGr on Windows keyboards, which types.
constexpr bool keyTypes(bool alt, bool ctrl) {
    return !alt || ctrl;
}

}  // namespace gly
