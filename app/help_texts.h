/*
 * Holds the titles and bodies of two help texts as inline constants, so the files that include
 * them share one object of each. Lines are broken with \r, doubled for a blank line.
 */
#pragma once
// The Help menu's texts.

#include <string>

namespace gly {

inline const std::string kQuickGuideTitle = "Quick Guide";
// The frame time 50, the least speed 3 and the shortcuts are plain text here and follow no
// constant, so a change to them elsewhere must be repeated by hand.
inline const std::string kQuickGuide =
    "Your first animation:\r\r"
    "1. Click Add: a frame with the time 50.\r"
    "2. Click the scoreboard cells and type your name; Left, Right, Home and End move "
    "the cursor cell.\r"
    "3. Click a cell, then a palette box, to colour it and the cells of its colour "
    "after it.\r"
    "4. Choose an effect, set Speed (at least 3) and click Apply.\r"
    "5. Click Play to preview it.\r"
    "6. File, Export Script (Ctrl+E) writes name.cfg into the game folder; File, Save "
    "Frameset (Ctrl+S) keeps your work.\r"
    "7. In the game's console type exec name; the bound key plays it again.\r\r"
    "Ctrl+Z undoes a step and Ctrl+Y redoes it.";

inline const std::string kAboutTitle = "About Glyphane";
// The version is part of the text and must be edited here.
inline const std::string kAbout =
    "Glyphane v0.23b\r\r"
    "Designs animated player names for Return to Castle Wolfenstein and exports them "
    "as a console script.\r\r"
    "Released under the MIT licence; see LICENSE.";

}  // namespace gly
