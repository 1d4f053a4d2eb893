/*
 * Runs the name editor as a single window that paints the scoreboard, the cells and the "PREVIEW"
 * label itself and passes keys and clicks to the core. Nothing shown is cached here: refresh only
 * invalidates the window, and the next WM_PAINT reads the core's state. Places are kept in twips
 * relative to the picture; origin_ shifts them to the window before they are scaled to pixels, and
 * clickedAt goes the opposite way.
 */
#include "editor/win32/name_editor_view.h"

#include <optional>
#include <string>

#include "app/scoreboard_picture.h"
#include "app/win32/text_edge.h"
#include "app/win32/widget_sync.h"
#include "app/win32/window_style.h"
#include "name/cell_layout.h"

namespace gly::win32 {
namespace {

// The cursor border: light enough to show on the dark scoreboard.
constexpr COLORREF kBorderColour = RGB(0xC0, 0xC0, 0xC0);
// The cells' faint outlines while the editor is active: white at a fifth
// over the player row.
constexpr COLORREF kOutlineColour = RGB(0x49, 0x4E, 0x5A);

COLORREF colourOf(scoreboard::Rgb rgb) {
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// Paints the scoreboard picture (app/scoreboard_picture.h) with its top left
// at `origin`, in the window's DPI.
class ScoreboardPainter {
  public:
    ScoreboardPainter(HDC dc, const Scale& scale, POINT origin)
        : dc_(dc), dpi_(static_cast<int>(scale.dpi())), origin_(origin) {}

    void paint() const {
        // The order is the stacking: fills cover shades, and words lie over both.
        for (const scoreboard::Shade& shade : scoreboard::kShades) paintShade(shade);
        for (const scoreboard::Fill& fill : scoreboard::kFills) {
            const RECT box = rect(fill.box);
            HBRUSH brush = CreateSolidBrush(colourOf(fill.colour));
            FillRect(dc_, &box, brush);
            DeleteObject(brush);
        }
        SetBkMode(dc_, TRANSPARENT);
        SetTextAlign(dc_, TA_BASELINE | TA_LEFT);
        for (const scoreboard::Words& words : scoreboard::kWords) paintWords(words);
        // DrawTextW, which paintPicture uses next on the same device context, expects top
        // alignment; left at the baseline setting, the cells' text would sit too high.
        SetTextAlign(dc_, TA_TOP | TA_LEFT);
    }

  private:
    // MulDiv rounds to the nearest pixel: at 144 DPI, 5 pixels become 7.5 and so 8.
    int px(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    RECT rect(scoreboard::PixelBox box) const {
        // Both edges are scaled, not the width, so that boxes which touch still touch after
        // rounding. At 144 DPI a box at 1 with width 1 spans 2 to 3, and its neighbour at 2 starts
        // at 3; a scaled width of 2 would overlap it.
        return {origin_.x + px(box.left), origin_.y + px(box.top),
                origin_.x + px(box.left + box.width), origin_.y + px(box.top + box.height)};
    }

    // One GDI shade from each stop to the next, the box cut where the stop lies.
    void paintShade(const scoreboard::Shade& shade) const {
        const scoreboard::PixelBox box = shade.box;
        const int length = shade.downwards ? box.height : box.width;
        // Each pair of neighbouring stops gives one part, so a shade with fewer than two stops
        // paints nothing.
        for (int i = 0; i + 1 < shade.stopCount; ++i) {
            const auto& [fromAt, from] = shade.stops[i];
            const auto& [toAt, to] = shade.stops[i + 1];
            // Stops are fractions of the length: with length 40, stops at 0.25 and 0.5 give 10 and
            // 20. The next part begins with the same calculation that ended this one, so no gap
            // opens between them.
            const int begin = static_cast<int>(fromAt * length),
                      end = static_cast<int>(toAt * length);
            const RECT part = shade.downwards
                                  ? rect({box.left, box.top + begin, box.width, end - begin})
                                  : rect({box.left + begin, box.top, end - begin, box.height});
            // GradientFill takes 16 bits for each colour channel, so the 8-bit value moves to the
            // high byte: 0x80 becomes 0x8000.
            TRIVERTEX corners[2] = {
                {part.left, part.top, static_cast<COLOR16>(from.red << 8),
                 static_cast<COLOR16>(from.green << 8), static_cast<COLOR16>(from.blue << 8), 0},
                {part.right, part.bottom, static_cast<COLOR16>(to.red << 8),
                 static_cast<COLOR16>(to.green << 8), static_cast<COLOR16>(to.blue << 8), 0}};
            // These are indexes into corners: the upper left vertex and the lower right one.
            GRADIENT_RECT whole{0, 1};
            GradientFill(dc_, corners, 2, &whole, 1,
                         shade.downwards ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
        }
    }

    void paintWords(const scoreboard::Words& words) const {
        // A negative height asks for the size of the characters themselves, without the font's
        // internal leading.
        HFONT font = CreateFontW(-px(words.pixels), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
        const HGDIOBJ old = SelectObject(dc_, font);
        SetTextColor(dc_, colourOf(words.colour));
        const std::wstring text(words.text.begin(), words.text.end());
        TextOutW(dc_, origin_.x + px(words.x), origin_.y + px(words.baseline), text.c_str(),
                 static_cast<int>(text.size()));
        // A font must not be deleted while it is selected, so the old one goes back first.
        SelectObject(dc_, old);
        DeleteObject(font);
    }

    HDC dc_;
    int dpi_;
    POINT origin_;
};

// A rectangle in picture twips as pixels in the clip window, where the
// picture's top left lies at `origin` (twips).
RECT clipPixels(const Scale& scale, POINT origin, RECT twips) {
    // The origin is added in twips, before scaling, so each edge is rounded once and edges that
    // meet in twips meet in pixels.
    return {scale.pixels(twips.left + origin.x), scale.pixels(twips.top + origin.y),
            scale.pixels(twips.right + origin.x), scale.pixels(twips.bottom + origin.y)};
}

RECT clipPixels(const Scale& scale, POINT origin, const TwipsBox& box) {
    return clipPixels(scale, origin,
                      RECT{box.left, box.top, box.left + box.width, box.top + box.height});
}

// Cell `cell`'s column, one cell step wide from the cell's left.
RECT columnPixels(const Scale& scale, POINT origin, int cell) {
    // The step replaces the cell's own width, which may reach into the next cell, so that
    // neighbouring frames and tip areas do not overlap.
    const TwipsBox place = cellPlace(cell);
    return clipPixels(scale, origin, TwipsBox{place.left, place.top, kCellStep, place.height});
}

// A frame around a cell's column: the cursor box or the faint outline.
void frameColumn(HDC dc, const Scale& scale, POINT origin, int cell, COLORREF colour) {
    const RECT column = columnPixels(scale, origin, cell);
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &column, brush);
    DeleteObject(brush);
}

// How a label's text lies across its box.
UINT acrossOf(TextAlign align) {
    return align == TextAlign::Left ? DT_LEFT : align == TextAlign::Centre ? DT_CENTER : DT_RIGHT;
}

std::optional<EditorKey> editorKeyOf(WPARAM key) {
    switch (key) {
        case VK_LEFT:
            return EditorKey::Left;
        case VK_RIGHT:
            return EditorKey::Right;
        case VK_HOME:
            return EditorKey::Home;
        case VK_END:
            return EditorKey::End;
        default:
            return std::nullopt;
    }
}

const wchar_t* pictureClass() {
    return windowClass(L"GlyphaneScoreboard", DefWindowProcW, nullptr, IDC_ARROW,
                       CS_HREDRAW | CS_VREDRAW);
}

}  // namespace

NameEditorView::NameEditorView(ViewContext context, const ControlDescription& picture)
    : context_(context),
      origin_{picture.box.left, picture.box.top},
      label_(controlDescription("lblPreview")) {
    // WS_CLIPCHILDREN keeps the picture's painting off its child windows, such as the Play button.
    picture_ =
        context_.layout.add(picture, controlIdOf(picture.name), pictureClass(), WS_CLIPCHILDREN, 0);
    // The pointer has to be stored before the procedure is switched, as pictureProcedure uses it
    // without a check. Until then the class's DefWindowProcW handles the messages, including those
    // sent during creation.
    SetWindowLongPtrW(picture_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(picture_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pictureProcedure));
    context_.adopt(picture_, picture.name);
    placeCellTips();
}

void NameEditorView::placeCellTips() {
    for (int cell = 0; cell < kCellCount; ++cell)
        context_.tips.addArea(picture_, static_cast<UINT_PTR>(cell) + 1, columnRectangle(cell),
                              "Label6");
}

void NameEditorView::refresh() {
    // No erase is asked for, since painting covers the whole client area.
    InvalidateRect(picture_, nullptr, FALSE);
}

RECT NameEditorView::cellRectangle(int cell) const {
    return clipPixels(context_.layout.scale(), origin_, cellPlace(cell));
}

RECT NameEditorView::columnRectangle(int cell) const {
    return columnPixels(context_.layout.scale(), origin_, cell);
}

void NameEditorView::clickedAt(LPARAM point) {
    // The halves of the message parameter are signed 16-bit coordinates, hence the casts to short.
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    RECT client;
    GetClientRect(picture_, &client);
    if (!PtInRect(&client, at))
        return;
    // Window pixels become twips, and taking off the origin gives picture coordinates. With an
    // origin of -300 at 96 DPI, where a pixel is 15 twips, x = 40 gives 600 + 300 = 900.
    const int twips = context_.layout.scale().twips(at.x) - origin_.x;
    context_.run([this, twips] { context_.core.userClicksEditorAt(twips); });
}

void NameEditorView::paintPicture(HDC dc) const {
    const Scale& scale = context_.layout.scale();
    const MainWindowState& state = context_.core.state();
    ScoreboardPainter(dc, scale, {scale.pixels(origin_.x), scale.pixels(origin_.y)}).paint();
    SetBkMode(dc, TRANSPARENT);
    // The first font is kept in old and put back at the end, which leaves neither of the layout's
    // fonts selected when the device context is deleted.
    HGDIOBJ old = SelectObject(dc, context_.layout.fonts().nameCell);
    for (int cell = 0; cell < kCellCount; ++cell) {
        RECT shown = cellRectangle(cell);
        const std::wstring text = wideOfName(state.cellText[cell].get());
        SetTextColor(dc, colorOf(kPaletteRgb[state.cellColour[cell]]));
        // DT_NOPREFIX draws a typed "&" as itself instead of as an underline mark, and DT_NOCLIP
        // lets a wide letter run past its box.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shown,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        // The cursor border takes the place of the outline, so a cell has one frame at most. It is
        // drawn after the cell's own text but before the next cell's.
        if (state.cellBorder[cell] == 1)
            frameColumn(dc, scale, origin_, cell, kBorderColour);
        else if (state.editorActive())
            frameColumn(dc, scale, origin_, cell, kOutlineColour);
    }
    // The "PREVIEW" label, drawn on the picture in its pulsing colour.
    SelectObject(dc, context_.layout.font(label_.font));
    RECT label = clipPixels(scale, origin_, label_.box);
    SetTextColor(dc, colorOf(state.lblPreviewColour));
    const std::wstring caption = wideOfCaption(std::string(label_.caption));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &label,
              acrossOf(label_.align) | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
}

LRESULT CALLBACK NameEditorView::pictureProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* view = reinterpret_cast<NameEditorView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            RECT client;
            GetClientRect(window, &client);
            // Drawn off screen first, so that the blinking cursor never flickers.
            HDC memory = CreateCompatibleDC(dc);
            // The bitmap is made to match the window's device context, not the memory one: a new
            // memory context holds a monochrome bitmap, and one made to match it would lose the
            // colours.
            HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
            const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
            view->paintPicture(memory);
            BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
            // The bitmap has to be deselected before it can be deleted, and only then does the
            // memory context go.
            SelectObject(memory, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(memory);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            // Reports the background as erased, which leaves the old picture standing until the
            // finished new one is copied over it.
            return 1;
        case WM_GETDLGCODE:
            // Typed characters and the arrows; Tab, Enter and Escape keep
            // their meaning in the window.
            return DLGC_WANTCHARS | DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
            view->pressed_ = true;
            if (GetFocus() != window)
                SetFocus(window);
            return 0;
        case WM_LBUTTONUP:
            // A click anywhere in a cell's column, above or below the cell too.
            if (view->pressed_)
                view->clickedAt(l);
            view->pressed_ = false;
            return 0;
        case WM_KEYDOWN:
            if (const auto key = editorKeyOf(w)) {
                view->context_.run([view, key] { view->context_.core.Picture1_KeyDown(*key); });
                return 0;
            }
            return DefWindowProcW(window, message, w, l);
        // Alt with a letter comes as WM_SYSCHAR, an access key, never here;
        // Alt with digits of the number pad types its character here.
        case WM_CHAR: {
            // Backspace skips the conversion and goes on as its own code. A character for which
            // byteOfWide gives no byte is dropped without a sound.
            const auto byte = w == kBackspaceKey ? std::optional<unsigned char>(kBackspaceKey)
                                                 : byteOfWide(static_cast<wchar_t>(w));
            if (byte) {
                const int code = *byte;
                view->context_.run([view, code] { view->context_.core.Picture1_KeyPress(code); });
            }
            return 0;
        }
        case WM_COMMAND:
            // The Play button's click goes to the main window.
            return SendMessageW(GetParent(window), message, w, l);
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

}  // namespace gly::win32
