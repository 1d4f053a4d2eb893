#include "app/win32/game_view_picture.h"

#include "app/win32/control_ids.h"
#include "app/win32/window_style.h"

namespace gly::win32 {

GameViewPicture::GameViewPicture(Layout& layout, const ControlDescription& control)
    : box_(layout.add(control, controlIdOf(control.name),
                      windowClass(L"GlyphaneGamePicture", procedure), 0, 0)) {
    SetWindowLongPtrW(box_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void GameViewPicture::show(const GamePicture& picture) {
    if (picture.width == shown_.width && picture.height == shown_.height &&
        picture.pixels == shown_.pixels)
        return;
    shown_ = picture;
    InvalidateRect(box_, nullptr, FALSE);
}

// The pixels (0xFFRRGGBB, which little-endian memory holds as a 32-bit
// DIB's blue, green, red and spare bytes) as a top-down DIB, then the face
// round them; the box's own clip cuts what does not fit.
void GameViewPicture::paint(HDC dc) const {
    if (shown_.width > 0 && shown_.height > 0) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = shown_.width;
        info.bmiHeader.biHeight = -shown_.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        StretchDIBits(dc, 0, 0, shown_.width, shown_.height, 0, 0, shown_.width, shown_.height,
                      shown_.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        ExcludeClipRect(dc, 0, 0, shown_.width, shown_.height);
    }
    RECT client;
    GetClientRect(box_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT CALLBACK GameViewPicture::procedure(HWND box, UINT message, WPARAM w, LPARAM l) {
    const auto* view =
        reinterpret_cast<const GameViewPicture*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(box, &paint);
            if (view)
                view->paint(dc);
            EndPaint(box, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT, without a flicker
        default:
            return DefWindowProcW(box, message, w, l);
    }
}

}  // namespace gly::win32
