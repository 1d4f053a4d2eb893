#pragma once
// The group "Game View" (fraGameView) under the scoreboard, shown while the
// core shows it: the place and zoom selectors, the picture of the current
// frame's name as the game draws it, and which glyphs it is drawn with.
// Choices go to the core; the refresh shows its state and picture.

#include <windows.h>

#include <memory>
#include <optional>

#include "app/win32/view_context.h"

namespace gly::win32 {

class GameViewPicture;

class GameViewGroup {
  public:
    explicit GameViewGroup(ViewContext context);
    ~GameViewGroup();
    GameViewGroup(const GameViewGroup&) = delete;
    GameViewGroup& operator=(const GameViewGroup&) = delete;

    void refresh();
    // A choice in one of the selectors; false when the id is none of them.
    bool command(int id, int code);
    HWND picture() const;

  private:
    ViewContext context_;
    std::unique_ptr<GameViewPicture> picture_;
    HWND place_, zoom_, glyphs_;
    size_t firstPlaced_, endPlaced_;  // the group's controls in the layout
    std::optional<bool> shownOpen_;
};

}  // namespace gly::win32
