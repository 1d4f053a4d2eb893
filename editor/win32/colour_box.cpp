/*
 * Implements a window that fills itself with one colour and tells its parent of clicks. The colour
 * is held in the window's user data, written by showBoxColour and read at each WM_PAINT, so no
 * object has to live beside the window. The mouse and the space bar both end in reportClick.
 */
#include "editor/win32/colour_box.h"

#include "app/win32/widget_sync.h"
#include "app/win32/window_style.h"

namespace gly::win32 {
namespace {

void reportClick(HWND box) {
    SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), BN_CLICKED),
                 reinterpret_cast<LPARAM>(box));
}

LRESULT CALLBACK colourBoxProcedure(HWND box, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(box, &paint);
            HBRUSH brush =
                CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(box, GWLP_USERDATA)));
            RECT client;
            GetClientRect(box, &client);
            FillRect(dc, &client, brush);
            DeleteObject(brush);
            // DrawFocusRect inverts the pixels under it, so it has to follow the fill: drawn twice
            // over the same pixels it would vanish.
            if (GetFocus() == box) {
                InflateRect(&client, -3, -3);
                DrawFocusRect(dc, &client);
            }
            EndPaint(box, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetCapture(box);
            return 0;
        case WM_LBUTTONUP: {
            // Without the capture taken on the press, this release belongs to a press made
            // elsewhere and is no click.
            if (GetCapture() != box)
                return 0;
            ReleaseCapture();
            RECT client;
            GetClientRect(box, &client);
            // The capture also delivers releases outside the box, where coordinates can be
            // negative: a low word of 0xFFFB has to read as -5.
            const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
            if (PtInRect(&client, at))
                reportClick(box);
            return 0;
        }
        case WM_KEYDOWN:
            // A palette box reached by Tab: the space bar clicks it.
            if (w == VK_SPACE) {
                reportClick(box);
                return 0;
            }
            return DefWindowProcW(box, message, w, l);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(box, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcW(box, message, w, l);
    }
}

}  // namespace

const wchar_t* colourBoxClass() {
    return windowClass(L"GlyphaneColourBox", colourBoxProcedure);
}

void showBoxColour(HWND box, Rgb colour) {
    const auto shown = static_cast<LONG_PTR>(colorOf(colour));
    // An unchanged colour causes no repaint, so repeated calls with the same colour cost little.
    if (GetWindowLongPtrW(box, GWLP_USERDATA) == shown)
        return;
    SetWindowLongPtrW(box, GWLP_USERDATA, shown);
    InvalidateRect(box, nullptr, FALSE);
}

}  // namespace gly::win32
