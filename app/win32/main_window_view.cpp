#include "app/win32/main_window_view.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/win32/frame_list_group.h"
#include "app/win32/game_view_group.h"
#include "app/win32/layout.h"
#include "app/win32/menu_shortcuts.h"
#include "app/win32/preview_group.h"
#include "app/win32/timer_driver.h"
#include "app/win32/tool_tips.h"
#include "app/win32/text_edge.h"
#include "app/win32/view_context.h"
#include "app/win32/widget_sync.h"
#include "editor/win32/name_editor_view.h"
#include "editor/win32/palette_view.h"
#include "files/win32/file_panel_view.h"
#include "frames/win32/frame_list_box.h"

namespace gly::win32 {
namespace {

constexpr int kScrollLine = 300;  // twips: a step of the scroll bar's arrows and the wheel
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                               WS_MAXIMIZEBOX | WS_THICKFRAME | WS_VSCROLL;
const wchar_t* const kWindowClass = L"GlyphaneMainWindow";

// What each button runs, by the core's name for it.
constexpr std::pair<std::string_view, void (MainWindow::*)()> kButtonHandlers[] = {
    {"cmdAddframe", &MainWindow::cmdAddframe_Click}, {"cmdcopy", &MainWindow::cmdcopy_Click},
    {"Command1", &MainWindow::Command1_Click},       {"fxapply", &MainWindow::fxapply_Click},
    {"cmdplay", &MainWindow::cmdplay_Click},         {"cmdcancel", &MainWindow::cmdcancel_Click},
    {"cmdopen", &MainWindow::cmdopen_Click},
};

}  // namespace

MainWindowView::MainWindowView(MainWindow& core, Win32Dialogs& dialogs)
    : core_(core),
      dialogs_(dialogs),
      runner_([this] { refresh(); }),
      focus_(core, runner_, dialogs) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    window_ =
        CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, L"", kWindowStyle, CW_USEDEFAULT,
                        CW_USEDEFAULT, 100, 100, nullptr, nullptr, windowClass.hInstance, this);
    build();
    runner_.refresh();
}

MainWindowView::~MainWindowView() {
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

// The areas in the window's order, which is the tab order and, the
// other way round, the order in which they lie over one another.
void MainWindowView::build() {
    layout_ = std::make_unique<Layout>(window_);
    focus_.whenFocused([this](HWND control) { scrollToShow(control); });
    tips_ = std::make_unique<ToolTips>(window_);
    const ViewContext context{core_, runner_, dialogs_, focus_, *layout_, *tips_};
    menus_ = std::make_unique<MenuShortcuts>(core_, runner_, window_);
    frameList_ = std::make_unique<FrameListGroup>(context);
    fitFrameListRows();
    palette_ = std::make_unique<PaletteView>(context);
    preview_ = std::make_unique<PreviewGroup>(context);
    gameView_ = std::make_unique<GameViewGroup>(context);
    filePanel_ = std::make_unique<FilePanelView>(context);
    status_ = std::make_unique<GameNameStatus>(window_, layout_->fonts().plain, *tips_);
    const MainWindowState& state = core_.state();
    timers_ = {
        std::make_unique<TimerDriver>(
            state.tmrbox, runner_, [this] { core_.tmrbox_Timer(); }, window_, 1),
        std::make_unique<TimerDriver>(
            state.tmrFlash, runner_, [this] { core_.tmrFlash_Timer(); }, window_, 2),
        std::make_unique<TimerDriver>(
            state.tmrplay, runner_, [this] { core_.tmrplay_Timer(); }, window_, 3),
    };
}

RECT MainWindowView::cellRectangle(int cell) const {
    return preview_->editor().cellRectangle(cell);
}

int MainWindowView::runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (translateKeys(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

bool MainWindowView::translateKeys(MSG& message) {
    if (!window_)
        return false;
    return menus_->translate(message) || tabAroundPlay(message) ||
           IsDialogMessageW(window_, &message);
}

// Play lies on the scoreboard picture, as its child, where the window's own
// Tab does not look: Tab goes from the picture to Play, and from Play on to
// the control after the picture, as in the Qt window.
bool MainWindowView::tabAroundPlay(const MSG& message) const {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    const bool back = GetKeyState(VK_SHIFT) & 0x8000;
    HWND picture = preview_->picture();
    HWND play = preview_->play();
    HWND focused = GetFocus();
    HWND next = nullptr;
    if (focused == play)
        next = back ? picture : GetNextDlgTabItem(window_, picture, FALSE);
    else if (focused == picture && !back)
        next = play;
    else if (back && GetNextDlgTabItem(window_, focused, TRUE) == picture)
        next = play;
    if (!next)
        return false;
    SetFocus(next);
    return true;
}

LRESULT CALLBACK MainWindowView::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* view =
            static_cast<MainWindowView*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        view->window_ = window;
    }
    auto* view = reinterpret_cast<MainWindowView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!view || !view->layout_)
        return DefWindowProcW(window, message, w, l);
    return view->handle(message, w, l);
}

LRESULT MainWindowView::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            command(LOWORD(w), HIWORD(w));
            return 0;
        case WM_TIMER:
            if (w == kNoteTimer)
                status_->noteTimedOut(core_);
            for (const auto& timer : timers_) timer->ticked(w);
            return 0;
        case WM_MEASUREITEM:
            // The list asks while it is being made, before frameList_ holds
            // it; its rows are measured once it is there (fitFrameListRows).
            if (w == kFrameList && frameList_) {
                frameList_->list().measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(l));
                return TRUE;
            }
            break;
        case WM_DRAWITEM:
            if (w == kFrameList) {
                frameList_->list().draw(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
                return TRUE;
            }
            break;
        case WM_CTLCOLORLISTBOX:
            if (reinterpret_cast<HWND>(l) == frameList_->list().handle())
                return reinterpret_cast<LRESULT>(frameList_->list().ground());
            break;
        case WM_CTLCOLORSTATIC: {
            // Labels and group frames on the window's own face.
            HDC dc = reinterpret_cast<HDC>(w);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_INITMENUPOPUP:
            menus_->menuOpens(reinterpret_cast<HMENU>(w));
            break;
        case WM_SIZE:
            SendMessageW(status_->handle(), WM_SIZE, 0, 0);
            status_->fitParts();
            if (w != SIZE_MINIMIZED)
                followSize();
            break;
        case WM_VSCROLL:
            scrollTo(scrolledAfter(LOWORD(w)));
            return 0;
        case WM_MOUSEWHEEL:
            scrollTo(layout_->scrolled() - GET_WHEEL_DELTA_WPARAM(w) * scrollLine() / WHEEL_DELTA);
            return 0;
        case WM_GETMINMAXINFO: {
            // The window is never smaller than its own size, nor than the
            // screen where that is less.
            const SIZE own = ownWindowSize();
            const RECT work = workArea();
            auto* limits = reinterpret_cast<MINMAXINFO*>(l);
            limits->ptMinTrackSize = {own.cx, std::min(own.cy, work.bottom - work.top)};
            return 0;
        }
        case WM_DPICHANGED:
            dpiChanged(HIWORD(w), *reinterpret_cast<RECT*>(l));
            return 0;
        case WM_ACTIVATE:
            // Active again (after a box, too): the keys go to the control
            // the core has focused, not to the window itself.
            if (LOWORD(w) != WA_INACTIVE && focus_.apply())
                return 0;
            break;
        case WM_CLOSE:
            // Closing quits as File, Exit does: the core may ask to save
            // first, and the refresh closes the window once it has ended.
            if (core_.state().programEnded)
                DestroyWindow(window_);
            else
                runner_.run([this] { core_.mnuexit_Click(); });
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

void MainWindowView::command(int id, int code) {
    if (code == BN_CLICKED && buttonClicked(id))
        return;
    if (menus_->command(id) || frameList_->command(id, code) || palette_->command(id) ||
        gameView_->command(id, code) || filePanel_->command(id, code))
        return;
    if (id == IDOK)
        filePanel_->enterPressed(GetFocus());
    else if (id == IDCANCEL)
        runner_.run([this] { core_.userPressesEscape(); });
}

bool MainWindowView::buttonClicked(int id) {
    for (const auto& [name, handler] : kButtonHandlers) {
        if (controlIdOf(name) == id) {
            runner_.run([this, handler] { (core_.*handler)(); });
            return true;
        }
    }
    return false;
}

void MainWindowView::refresh() {
    showWindowState();
    menus_->refresh();
    frameList_->refresh();
    palette_->refresh();
    preview_->refresh();
    gameView_->refresh();
    filePanel_->refresh();
    status_->refresh(core_);
    for (const auto& timer : timers_) timer->sync();
    showGreyed();
    focus_.apply();
    // The user quit; the window closes once the handler has returned.
    if (core_.state().programEnded && window_)
        PostMessageW(window_, WM_CLOSE, 0, 0);
}

void MainWindowView::showWindowState() {
    // The caption ends with a frameset's file name, and " *" while there
    // is unsaved work.
    showText(window_, wideOfFileText(core_.windowCaption()));
    // The window keeps the room the user gave it when the file panel opens
    // or closes or the Game View shows or hides, and fits the screen's work
    // area.
    const SIZE ownTwips{core_.state().windowWidth, core_.clientHeight()};
    if (ownTwips.cx == shownOwnSize_.cx && ownTwips.cy == shownOwnSize_.cy)
        return;
    const SIZE room = layout_->room();
    shownOwnSize_ = ownTwips;
    const SIZE own = ownWindowSize();
    const RECT work = workArea();
    const LONG height = std::min(own.cy + room.cy, work.bottom - work.top);
    LONG width = own.cx + room.cx;
    // Where the content scrolls, its scroll bar needs room beside it.
    if (height < own.cy - layout_->scale().pixels(kFrameListGive))
        width += GetSystemMetricsForDpi(SM_CXVSCROLL, layout_->scale().dpi());
    RECT place;
    GetWindowRect(window_, &place);
    const LONG top = std::max(work.top, std::min(place.top, work.bottom - height));
    SetWindowPos(window_, nullptr, place.left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The work area of the screen that shows the window.
RECT MainWindowView::workArea() const {
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &screen);
    return screen.rcWork;
}

int MainWindowView::statusHeight() const {
    RECT statusRect{};
    GetWindowRect(status_->handle(), &statusRect);
    return statusRect.bottom - statusRect.top;
}

// The client area as the core sizes it, with the status bar below it.
SIZE MainWindowView::ownClientSize() const {
    const Scale& scale = layout_->scale();
    return {scale.pixels(core_.state().windowWidth),
            scale.pixels(core_.clientHeight()) + statusHeight()};
}

SIZE MainWindowView::ownWindowSize() const {
    const SIZE client = ownClientSize();
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&frame, kWindowStyle, TRUE, WS_EX_CONTROLPARENT,
                             layout_->scale().dpi());
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Less than none where the window is shorter than its own size: the frame
// list gives that much height, up to its share.
SIZE MainWindowView::roomBeyondOwnSize() const {
    RECT client{};
    GetClientRect(window_, &client);
    const SIZE own = ownClientSize();
    const LONG give = layout_->scale().pixels(kFrameListGive);
    return {std::max(0L, client.right - own.cx), std::max(-give, client.bottom - own.cy)};
}

// The controls follow the client area's size: the room beyond the window's
// own size goes to the frame list, a shortfall comes from it, and what the
// list cannot give is scrolled to.
void MainWindowView::followSize() {
    RECT client{};
    GetClientRect(window_, &client);
    const int status = statusHeight();
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_RANGE | SIF_PAGE;
    scroll.nMax = layout_->scale().pixels(core_.clientHeight() - kFrameListGive) - 1;
    scroll.nPage = static_cast<UINT>(std::max(0L, client.bottom - status));
    // Showing or hiding the scroll bar resizes the client area again.
    SetScrollInfo(window_, SB_VERT, &scroll, TRUE);
    scrollTo(layout_->scrolled());
}

void MainWindowView::scrollTo(int scrolled) {
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_POS;
    scroll.nPos = scrolled;
    SetScrollInfo(window_, SB_VERT, &scroll, TRUE);
    GetScrollInfo(window_, SB_VERT, &scroll);
    // Controls that moved leave their old places to be painted over.
    if (layout_->setRoom(roomBeyondOwnSize(), scroll.nPos))
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

int MainWindowView::scrollLine() const {
    return layout_->scale().pixels(kScrollLine);
}

// Where the scroll bar's `request` (SB_LINEUP, SB_THUMBTRACK, ...) scrolls to.
int MainWindowView::scrolledAfter(int request) const {
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_ALL;
    GetScrollInfo(window_, SB_VERT, &scroll);
    const int page = static_cast<int>(scroll.nPage);
    switch (request) {
        case SB_LINEUP:
            return scroll.nPos - scrollLine();
        case SB_LINEDOWN:
            return scroll.nPos + scrollLine();
        case SB_PAGEUP:
            return scroll.nPos - page;
        case SB_PAGEDOWN:
            return scroll.nPos + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return scroll.nTrackPos;
        case SB_TOP:
            return scroll.nMin;
        case SB_BOTTOM:
            return scroll.nMax;
        default:
            return scroll.nPos;
    }
}

// Scrolls a control that takes the focus into view.
void MainWindowView::scrollToShow(HWND control) {
    RECT place, client;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    GetClientRect(window_, &client);
    const int status = statusHeight();
    const int shownBottom = client.bottom - status;
    if (place.top < 0)
        scrollTo(layout_->scrolled() + place.top);
    else if (place.bottom > shownBottom)
        scrollTo(layout_->scrolled() + place.bottom - shownBottom);
}

// Each control and menu entry the core may grey shows as the core says;
// only what changed since it was last shown is touched.
void MainWindowView::showGreyed() {
    const std::vector<std::string_view> names = MainWindow::greyableControls();
    shownEnabled_.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const bool on = core_.enabled(names[i]);
        if (shownEnabled_[i] == on)
            continue;
        shownEnabled_[i] = on;
        if (!menus_->enable(names[i], on)) {
            for (HWND control : layout_->controlsOf(names[i])) EnableWindow(control, on);
        }
    }
}

void MainWindowView::dpiChanged(UINT dpi, const RECT& suggested) {
    layout_->rescale(dpi);
    status_->setFont(layout_->fonts().plain);
    fitFrameListRows();
    preview_->editor().placeCellTips();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    shownOwnSize_ = {};  // sized again, to fit the screen at this DPI
    showWindowState();
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindowView::fitFrameListRows() {
    MEASUREITEMSTRUCT item{};
    frameList_->list().measure(item);
    SendMessageW(frameList_->list().handle(), LB_SETITEMHEIGHT, 0, item.itemHeight);
}

}  // namespace gly::win32
