/*
 * Draws one row picture into a private memory bitmap and then copies it to the caller. The
 * constructor sets up the device context, bitmap and font once, painting reuses them for each
 * picture, and the destructor takes them down.
 */
#include "files/win32/row_painter.h"

#include <algorithm>

#include "app/win32/layout.h"
#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"

namespace gly::win32 {
namespace {

void fill(HDC dc, RECT area, Rgb colour) {
    HBRUSH brush = CreateSolidBrush(colorOf(colour));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

}  // namespace

GdiRowPainter::GdiRowPainter() : dc_(CreateCompatibleDC(nullptr)) {
    // A top-down 32-bit bitmap holds each pixel as 0x00RRGGBB, as the core takes it.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kRowWidth;
    info.bmiHeader.biHeight = -kRowHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    // The row is drawn at 96 DPI, where the core's cell places are in pixels.
    font_ = makeNameCellFont(USER_DEFAULT_SCREEN_DPI, false);
    oldFont_ = SelectObject(dc_, font_);
    SetBkMode(dc_, TRANSPARENT);
}

GdiRowPainter::~GdiRowPainter() {
    // GDI objects must not be deleted while selected, so the originals go back in first.
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(font_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

void GdiRowPainter::paint(const Cells& cells, std::span<std::uint32_t> pixels) {
    fill(dc_, {0, 0, kRowWidth, kRowHeight}, kRowFill);
    fill(dc_, {0, 0, kRowWidth, 1}, kRowLine);
    // FillRect leaves out the right and bottom edges, so this covers exactly the last pixel row.
    fill(dc_, {0, kRowHeight - 1, kRowWidth, kRowHeight}, kRowLine);
    for (int i = 0; i < kCellCount; ++i) {
        if (cells[i].text.empty())
            continue;
        const CellBox box = cellBox(i);
        RECT shown{box.left, box.top, box.left + box.width, box.top + box.height};
        const std::wstring text = wideOfName(cells[i].text);
        SetTextColor(dc_, colorOf(kPaletteRgb[cells[i].colour]));
        // DT_NOPREFIX draws an & as itself, and DT_VCENTER works only together with DT_SINGLELINE.
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &shown,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    // GDI may batch its drawing; without the flush the copy could read unfinished pixels.
    GdiFlush();
    // bits_ is null if the bitmap could not be made, and pixels then stays as it was; otherwise
    // the smaller size limits the copy.
    if (bits_)
        std::copy_n(bits_, std::min<size_t>(pixels.size(), size_t{kRowWidth} * kRowHeight),
                    pixels.begin());
}

}  // namespace gly::win32
