#pragma once
// The Game View's picture (picGameView): the core's pixels copied to the
// screen one for one, top left in the box and clipped to it; the rest of
// the box shows the window's face.

#include <windows.h>

#include "app/win32/layout.h"
#include "files/game_picture.h"

namespace gly::win32 {

class GameViewPicture {
  public:
    // The box made for `control` by `layout`.
    GameViewPicture(Layout& layout, const ControlDescription& control);
    GameViewPicture(const GameViewPicture&) = delete;
    GameViewPicture& operator=(const GameViewPicture&) = delete;

    HWND handle() const { return box_; }
    // Shows `picture`; painted again only when its pixels changed.
    void show(const GamePicture& picture);

  private:
    static LRESULT CALLBACK procedure(HWND box, UINT message, WPARAM w, LPARAM l);
    void paint(HDC dc) const;

    HWND box_;
    GamePicture shown_;
};

}  // namespace gly::win32
