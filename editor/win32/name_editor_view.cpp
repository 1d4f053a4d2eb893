#include "editor/win32/name_editor_view.h"

#include <optional>
#include <string>

#include "app/scoreboard_picture.h"
#include "app/win32/win32_edge.h"
#include "name/cell_layout.h"

namespace gly::win32 {
namespace {

// The scoreboard picture's clip (Frame2) in the window, and the picture's
// own origin inside it, in twips.
constexpr int kClipLeft = 225, kClipTop = 4635, kClipWidth = 4695, kClipHeight = 1140;
constexpr int kPictureLeft = -90, kPictureTop = -45;
constexpr RECT kPreviewLabel{3690, 135, 3690 + 960, 135 + 285};
// Boxes 0 to 3 form the upper row, 4 to 7 the lower one.
constexpr std::array<int, 4> kBoxLefts = {135, 450, 765, 1080};
constexpr std::array<int, 2> kBoxTops = {3825, 4140};
constexpr int kBoxSize = 330;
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
        SetTextAlign(dc_, TA_TOP | TA_LEFT);
    }

  private:
    int px(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    RECT rect(scoreboard::PixelBox box) const {
        return {origin_.x + px(box.left), origin_.y + px(box.top),
                origin_.x + px(box.left + box.width), origin_.y + px(box.top + box.height)};
    }

    // One GDI shade from each stop to the next, the box cut where the stop lies.
    void paintShade(const scoreboard::Shade& shade) const {
        const scoreboard::PixelBox box = shade.box;
        const int length = shade.downwards ? box.height : box.width;
        for (int i = 0; i + 1 < shade.stopCount; ++i) {
            const auto& [fromAt, from] = shade.stops[i];
            const auto& [toAt, to] = shade.stops[i + 1];
            const int begin = static_cast<int>(fromAt * length),
                      end = static_cast<int>(toAt * length);
            const RECT part = shade.downwards
                                  ? rect({box.left, box.top + begin, box.width, end - begin})
                                  : rect({box.left + begin, box.top, end - begin, box.height});
            TRIVERTEX corners[2] = {
                {part.left, part.top, static_cast<COLOR16>(from.red << 8),
                 static_cast<COLOR16>(from.green << 8), static_cast<COLOR16>(from.blue << 8), 0},
                {part.right, part.bottom, static_cast<COLOR16>(to.red << 8),
                 static_cast<COLOR16>(to.green << 8), static_cast<COLOR16>(to.blue << 8), 0}};
            GRADIENT_RECT whole{0, 1};
            GradientFill(dc_, corners, 2, &whole, 1,
                         shade.downwards ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
        }
    }

    void paintWords(const scoreboard::Words& words) const {
        HFONT font = CreateFontW(-px(words.pixels), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
        const HGDIOBJ old = SelectObject(dc_, font);
        SetTextColor(dc_, colourOf(words.colour));
        const std::wstring text(words.text.begin(), words.text.end());
        TextOutW(dc_, origin_.x + px(words.x), origin_.y + px(words.baseline), text.c_str(),
                 static_cast<int>(text.size()));
        SelectObject(dc_, old);
        DeleteObject(font);
    }

    HDC dc_;
    int dpi_;
    POINT origin_;
};

// A rectangle in picture twips as pixels in the clip window.
RECT clipPixels(const Scale& scale, RECT twips) {
    return {scale.pixels(twips.left + kPictureLeft), scale.pixels(twips.top + kPictureTop),
            scale.pixels(twips.right + kPictureLeft), scale.pixels(twips.bottom + kPictureTop)};
}

// Cell `cell`'s column, one cell step wide from the cell's left.
RECT columnPixels(const Scale& scale, int cell) {
    const TwipsBox place = cellPlace(cell);
    return clipPixels(scale,
                      {place.left, place.top, place.left + kCellStep, place.top + place.height});
}

// A frame around a cell's column: the cursor box or the faint outline.
void frameColumn(HDC dc, const Scale& scale, int cell, COLORREF colour) {
    const RECT column = columnPixels(scale, cell);
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &column, brush);
    DeleteObject(brush);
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
            EndPaint(box, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetCapture(box);
            return 0;
        case WM_LBUTTONUP: {
            if (GetCapture() != box)
                return 0;
            ReleaseCapture();
            RECT client;
            GetClientRect(box, &client);
            const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
            if (PtInRect(&client, at)) {
                SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), BN_CLICKED),
                             reinterpret_cast<LPARAM>(box));
            }
            return 0;
        }
        default:
            return DefWindowProcW(box, message, w, l);
    }
}

const wchar_t* pictureClass() {
    return windowClass(L"GlyphaneScoreboard", DefWindowProcW, nullptr, IDC_ARROW,
                       CS_HREDRAW | CS_VREDRAW);
}

}  // namespace

const wchar_t* colourBoxClass() {
    return windowClass(L"GlyphaneColourBox", colourBoxProcedure);
}

void showBoxColour(HWND box, Rgb colour) {
    const auto shown = static_cast<LONG_PTR>(colorOf(colour));
    if (GetWindowLongPtrW(box, GWLP_USERDATA) == shown)
        return;
    SetWindowLongPtrW(box, GWLP_USERDATA, shown);
    InvalidateRect(box, nullptr, FALSE);
}

NameEditorView::NameEditorView(ViewContext context, int pictureId, int playId, int firstBoxId)
    : context_(context) {
    Layout& layout = context_.layout;
    for (int i = 0; i < kPaletteSize; ++i) {
        boxes_[i] = layout.add(colourBoxClass(), L"", 0, firstBoxId + i, kBoxLefts[i % 4],
                               kBoxTops[i / 4], kBoxSize, kBoxSize, nullptr, WS_EX_CLIENTEDGE);
        SetWindowLongPtrW(boxes_[i], GWLP_USERDATA, -1);
        showBoxColour(boxes_[i], kPaletteRgb[i]);
        context_.tips.add(boxes_[i], "picolor");
    }
    colourPreview_ = layout.add(colourBoxClass(), L"", 0, 0, 1485 + 45, 3735 + 225, 735, 420,
                                nullptr, WS_EX_CLIENTEDGE);
    SetWindowLongPtrW(colourPreview_, GWLP_USERDATA, -1);
    context_.tips.add(colourPreview_, "colpreview");
    layout.add(L"BUTTON", L"Colour", BS_GROUPBOX, 0, 1485, 3735, 870, 735, &Fonts::arial);

    // The preview frame's lines (Frame1 at 180, 4410), under the picture.
    layout.addLine(180, 4635, 4905, 4635);
    layout.addLine(4905, 4635, 4905, 5760);
    layout.addLine(180, 5760, 4905, 5760);
    layout.addLine(180, 4635, 180, 5760);

    picture_ = layout.add(pictureClass(), L"", WS_TABSTOP | WS_CLIPCHILDREN, pictureId, kClipLeft,
                          kClipTop, kClipWidth, kClipHeight, nullptr);
    SetWindowLongPtrW(picture_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(picture_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pictureProcedure));
    context_.focus.track(picture_, Control::Picture1);
    context_.tips.add(picture_, "Picture1");
    placeCellTips();
    HWND play =
        makeChild(picture_, L"BUTTON", L"Play", WS_TABSTOP | BS_PUSHBUTTON, playId, layout.scale(),
                  3690 + kPictureLeft, 765 + kPictureTop, 960, 285, layout.fonts().arial);
    context_.focus.track(play, Control::cmdplay);
    context_.tips.add(play, "cmdplay");
}

void NameEditorView::placeCellTips() {
    for (int cell = 0; cell < kCellCount; ++cell)
        context_.tips.addArea(picture_, static_cast<UINT_PTR>(cell) + 1, columnRectangle(cell),
                              "Label6");
}

void NameEditorView::refresh() {
    showBoxColour(colourPreview_, kPaletteRgb[context_.core.state().colpreview]);
    InvalidateRect(picture_, nullptr, FALSE);
}

void NameEditorView::boxClicked(int box) {
    context_.run([this, box] { context_.core.picolor_Click(box); });
}

RECT NameEditorView::cellRectangle(int cell) const {
    const TwipsBox place = cellPlace(cell);
    return clipPixels(context_.layout.scale(),
                      {place.left, place.top, place.left + place.width, place.top + place.height});
}

RECT NameEditorView::columnRectangle(int cell) const {
    return columnPixels(context_.layout.scale(), cell);
}

void NameEditorView::clickedAt(LPARAM point) {
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    RECT client;
    GetClientRect(picture_, &client);
    if (!PtInRect(&client, at))
        return;
    const int twips = context_.layout.scale().twips(at.x) - kPictureLeft;
    context_.run([this, twips] { context_.core.userClicksEditorAt(twips); });
}

void NameEditorView::paintPicture(HDC dc) const {
    const Scale& scale = context_.layout.scale();
    const MainWindowState& state = context_.core.state();
    ScoreboardPainter(dc, scale, {scale.pixels(kPictureLeft), scale.pixels(kPictureTop)}).paint();
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, context_.layout.fonts().nameCell);
    for (int cell = 0; cell < kCellCount; ++cell) {
        RECT shown = cellRectangle(cell);
        const std::wstring text = wideOfName(state.cellText[cell].get());
        SetTextColor(dc, colorOf(kPaletteRgb[state.cellColour[cell]]));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shown,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        if (state.cellBorder[cell] == 1)
            frameColumn(dc, scale, cell, kBorderColour);
        else if (state.editorActive())
            frameColumn(dc, scale, cell, kOutlineColour);
    }
    SelectObject(dc, context_.layout.fonts().arial);
    RECT label = clipPixels(scale, kPreviewLabel);
    SetTextColor(dc, colorOf(state.lblPreviewColour));
    DrawTextW(dc, L"PREVIEW", 7, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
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
            HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
            const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
            view->paintPicture(memory);
            BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
            SelectObject(memory, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(memory);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_WANTALLKEYS;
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
            // The editor takes every key; Escape still means the window's Escape.
            if (w == VK_ESCAPE) {
                SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                return 0;
            }
            return DefWindowProcW(window, message, w, l);
        case WM_CHAR: {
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
