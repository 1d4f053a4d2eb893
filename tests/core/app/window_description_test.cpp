// The window's description, which both views draw: each menu's access keys
// and shortcuts are unique, so are the buttons' and the "Save changes?"
// box's, every control lies in a parent made before it, the focus names
// each control that takes it, and a control's place adds up its parents'.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/access_keys.h"
#include "app/window_description.h"
#include "app/window_state.h"
#include "name/palette.h"

namespace gly {
namespace {

// The letter after '&', lower case; none when the caption marks none.
char accessKeyOf(std::string_view caption) {
    const size_t mark = caption.find('&');
    if (mark == std::string_view::npos || mark + 1 == caption.size())
        return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[mark + 1])));
}

// An entry whose words come from the core takes their first letter.
char accessKeyOf(const MenuDescription& line) {
    return line.words ? static_cast<char>(std::tolower(line.caption.at(1)))
                      : accessKeyOf(line.caption);
}

TEST(WindowDescription, EachMenuAndTheMenuBarMarkEveryAccessKeyOnce) {
    std::map<std::string_view, std::map<char, std::string_view>> keysByMenu;
    const auto take = [&keysByMenu](std::string_view menu, char key, std::string_view caption) {
        SCOPED_TRACE(std::string(caption));
        ASSERT_NE(key, 0) << "no access key";
        const auto [taken, fresh] = keysByMenu[menu].emplace(key, caption);
        EXPECT_TRUE(fresh) << "its key is also that of " << taken->second;
    };
    for (const MenuTitle& title : menuTitles()) take("", accessKeyOf(title.caption), title.caption);
    for (const MenuDescription& line : menuLines()) {
        if (line.line != MenuLine::Separator)
            take(line.menu, accessKeyOf(line), line.caption);
    }
}

// Alt with a button's key presses it wherever the focus is, so no two
// buttons and no menu title share one.
TEST(WindowDescription, EveryButtonHasAnAccessKeyOfItsOwnBesideTheMenuTitles) {
    std::map<char, std::string> taken;
    for (const MenuTitle& title : menuTitles())
        taken.emplace(accessKeyOf(title.caption), title.caption);
    std::vector<std::string> captions;
    for (const ControlDescription& control : windowControls()) {
        if (control.kind == ControlKind::Button)
            captions.emplace_back(control.caption);
    }
    // What Play and the file panel's Open read meanwhile.
    captions.insert(captions.end(), {"Stop", "Save"});
    for (const std::string& caption : captions) {
        SCOPED_TRACE(caption);
        const std::string marked = withAccessKey(caption);
        const char key = accessKeyOf(marked);
        ASSERT_NE(key, 0) << "no access key";
        std::string plain = marked;
        EXPECT_EQ(std::erase(plain, '&'), 1u);
        EXPECT_EQ(plain, caption);
        const auto [owner, fresh] = taken.emplace(key, caption);
        EXPECT_TRUE(fresh) << "its key is also that of " << owner->second;
    }
    EXPECT_EQ(withAccessKey("Replace"), "Replace") << "a caption without a key of its own";
}

TEST(WindowDescription, TheSaveChangesBoxMarksEachButtonsKeyOnce) {
    std::set<char> keys;
    for (const std::string_view caption : kSaveChoiceCaptions)
        EXPECT_TRUE(keys.insert(accessKeyOf(caption)).second) << caption;
    EXPECT_FALSE(keys.contains(0));
}

TEST(WindowDescription, NoTwoEntriesShareAShortcut) {
    std::set<std::string> taken;
    for (const MenuDescription& line : menuLines()) {
        for (const KeyChord& keys : line.keys) {
            if (keys) {
                EXPECT_TRUE(taken.insert(keys.text()).second) << keys.text() << " twice";
            }
        }
    }
    EXPECT_TRUE(taken.contains("Ctrl+Shift+S"));
    EXPECT_TRUE(taken.contains("F1"));
}

TEST(WindowDescription, MenuLinesLieInTheMenusOfTheMenuBarInTheirOrder) {
    size_t title = 0;
    for (const MenuDescription& line : menuLines()) {
        while (title < menuTitles().size() && menuTitles()[title].name != line.menu) ++title;
        ASSERT_LT(title, menuTitles().size()) << line.name << " lies in no menu, or out of order";
        if (line.line == MenuLine::Entry) {
            EXPECT_NE(line.handler, nullptr) << line.name;
        }
    }
}

TEST(WindowDescription, EveryControlHasAUniqueNameAndAParentMadeBeforeIt) {
    std::set<std::string_view> made;
    for (const ControlDescription& control : windowControls()) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_TRUE(control.parent.empty() || made.contains(control.parent));
        EXPECT_TRUE(made.insert(control.name).second) << "named twice";
        if (control.kind == ControlKind::Line) {
            EXPECT_TRUE(control.box.width == 0 || control.box.height == 0);
        }
    }
}

// The views track the keyboard focus by these names: every control that
// can take it has one, all eight palette boxes share the palette's, and no
// other control has one.
TEST(WindowDescription, TheFocusNamesEachControlThatTakesIt) {
    using enum ControlKind;
    std::map<Control, int> named;
    for (const ControlDescription& control : windowControls()) {
        SCOPED_TRACE(std::string(control.name));
        const bool takesFocus = control.kind == TextBox || control.kind == Button ||
                                control.kind == DropDownList || control.kind == FrameList ||
                                control.kind == ListBox || control.kind == Picture ||
                                (control.kind == ColourBox && control.name != "colpreview");
        const Control focus = focusControlOf(control.name);
        EXPECT_EQ(focus != Control::None, takesFocus);
        if (focus != Control::None)
            ++named[focus];
    }
    // Every control the focus can name, cboGameZoom the last of them.
    EXPECT_EQ(named.size(), static_cast<size_t>(Control::cboGameZoom));
    for (const auto& [focus, controls] : named)
        EXPECT_EQ(controls, focus == Control::picolor ? kPaletteSize : 1);
}

// A view whose widgets all lie in the client area (the Win32 window's)
// places each control at its parents' offsets added up, and moves it with
// any parent that moves; these are the places that window always had.
TEST(WindowDescription, AControlPlacedInAnAncestorAddsUpItsParentsAndTakesTheirMoves) {
    struct Case {
        std::string_view name, ancestor;
        TwipsBox box;
        unsigned follow;
    };
    const Case cases[] = {
        {"frmframes", "", {135, 225, 4845, 3495}, kWidens | kGrowsTaller},
        {"lstframes", "", {225, 495, 2790, 2580}, kWidens | kGrowsTaller},
        {"fxapply", "", {4185, 3240, 690, 375}, kMovesRight | kMovesDown},
        {"colpreview", "", {1530, 3960, 735, 420}, kMovesDown},
        {"Line3", "", {4905, 4635, 0, 1125}, kMovesDown},
        {"Frame2", "", {225, 4635, 4695, 1140}, kMovesDown},
        // Play on the scoreboard picture, as the picture's clip holds it.
        {"cmdplay", "Frame2", {3600, 720, 960, 285}, kStays},
        {"cmdopen", "", {9120, 4320, 1095, 375}, kMovesRight},
        {"cmdopen", "filePanel", {3990, 4320, 1095, 375}, kStays},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(std::string(expected.name) + " in '" + std::string(expected.ancestor) + "'");
        const ControlDescription placed = placedIn(expected.name, expected.ancestor);
        EXPECT_EQ(placed.name, expected.name);
        EXPECT_EQ(placed.parent, expected.ancestor);
        EXPECT_EQ(placed.box.left, expected.box.left);
        EXPECT_EQ(placed.box.top, expected.box.top);
        EXPECT_EQ(placed.box.width, expected.box.width);
        EXPECT_EQ(placed.box.height, expected.box.height);
        EXPECT_EQ(placed.follow, expected.follow);
        EXPECT_EQ(placed.caption, controlDescription(expected.name).caption);
    }
}

}  // namespace
}  // namespace gly
