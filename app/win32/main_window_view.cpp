#include "app/win32/main_window_view.h"

#include <commctrl.h>

#include "editor/win32/name_editor_view.h"
#include "files/win32/file_panel_view.h"
#include "frames/win32/frame_list_box.h"
#include "name/game_name.h"

namespace gly::win32 {
namespace {

constexpr int kClientHeight = 5985;  // twips
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
const wchar_t* const kWindowClass = L"GlyphaneMainWindow";

// The Frame List group's children lie at these offsets in it.
constexpr int kGroupLeft = 135, kGroupTop = 225;

}  // namespace

MainWindowView::MainWindowView(MainWindow& core, Win32Dialogs& dialogs)
    : core_(core),
      dialogs_(dialogs),
      runner_([this] { refresh(); }),
      focus_(core, runner_, dialogs),
      timers_{{{core.state().tmrbox, [this] { core_.tmrbox_Timer(); }, 1, {}},
               {core.state().tmrFlash, [this] { core_.tmrFlash_Timer(); }, 2, {}},
               {core.state().tmrplay, [this] { core_.tmrplay_Timer(); }, 3, {}}}} {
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
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
}

void MainWindowView::build() {
    layout_ = std::make_unique<Layout>(window_);
    const ViewContext context{core_, runner_, dialogs_, focus_, *layout_};
    buildMenus();
    buildFrameList();
    editor_ = std::make_unique<NameEditorView>(context, kPicture, kPlay, kFirstPaletteBox);
    filePanel_ = std::make_unique<FilePanelView>(context, kFirstFilePanelPart);
    statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                 window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBar)),
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(layout_->fonts().plain), FALSE);
}

void MainWindowView::buildMenus() {
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, kClearList, L"&Clear List");
    AppendMenuW(file, MF_STRING, kLoadFrameset, L"&Load Frameset\tCtrl+O");
    AppendMenuW(file, MF_STRING, kSaveFrameset, L"&Save Frameset\tCtrl+S");
    AppendMenuW(file, MF_STRING, kExportScript, L"&Export Script\tCtrl+E");
    HMENU options = CreatePopupMenu();
    AppendMenuW(options, MF_STRING, kChangeBind, L"Change &Bind");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), L"&Options");
    SetMenu(window_, bar);
    // Menu shortcuts win over the text boxes: the loop translates them first.
    ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'O', kLoadFrameset},
                    {FCONTROL | FVIRTKEY, 'S', kSaveFrameset},
                    {FCONTROL | FVIRTKEY, 'E', kExportScript}};
    accelerators_ = CreateAcceleratorTableW(keys, 3);
}

void MainWindowView::buildFrameList() {
    Layout& layout = *layout_;
    const auto in = [](int offset, int origin) { return origin + offset; };
    const ViewContext context{core_, runner_, dialogs_, focus_, layout};
    frameList_ = std::make_unique<FrameListBox>(context, kFrameList, in(90, kGroupLeft),
                                                in(270, kGroupTop), 2790, 2580);
    const DWORD editStyle = WS_TABSTOP | ES_AUTOHSCROLL;
    nameField_ = layout.add(L"EDIT", L"Text1", editStyle, kNameField, in(90, kGroupLeft),
                            in(2970, kGroupTop), 2805, 375, &Fonts::nameField, WS_EX_CLIENTEDGE);
    focus_.track(nameField_, Control::txtNamestring);
    layout.add(L"STATIC", L"Time", SS_LEFT, 0, in(3015, kGroupLeft), in(315, kGroupTop), 600, 200,
               &Fonts::plain);
    timeField_ = layout.add(L"EDIT", L"Text1", editStyle, kTimeField, in(3015, kGroupLeft),
                            in(540, kGroupTop), 465, 285, &Fonts::plain, WS_EX_CLIENTEDGE);
    focus_.track(timeField_, Control::txttime);
    const auto button = [&](const wchar_t* caption, int id, int top, Control control) {
        HWND made = layout.add(L"BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, id,
                               in(4005, kGroupLeft), in(top, kGroupTop), 690, 375, &Fonts::arial);
        focus_.track(made, control);
        return made;
    };
    button(L"Add", kAdd, 315, Control::cmdAddframe);
    button(L"Copy", kCopy, 675, Control::cmdcopy);
    button(L"Del", kDelete, 1080, Control::Command1);
    layout.addLine(in(2970, kGroupLeft), in(1800, kGroupTop), in(4725, kGroupLeft),
                   in(1800, kGroupTop));

    layout.add(L"STATIC", L"Generate Effects", SS_LEFT, 0, in(3015, kGroupLeft),
               in(1845, kGroupTop), 1700, 200, &Fonts::plain);
    effects_ = layout.add(L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kEffects,
                          in(3015, kGroupLeft), in(2115, kGroupTop), 1725, 2400, &Fonts::plain);
    focus_.track(effects_, Control::Combo1);
    fxLabel_ = layout.add(L"STATIC", L"FX Value", SS_LEFT, 0, in(3015, kGroupLeft),
                          in(2655, kGroupTop), 1050, 200, &Fonts::plain);
    fxValue_ = layout.add(L"EDIT", L"Text1", editStyle, kFxValue, in(4095, kGroupLeft),
                          in(2565, kGroupTop), 555, 330, &Fonts::plain, WS_EX_CLIENTEDGE);
    focus_.track(fxValue_, Control::fxvalue);
    HWND apply = layout.add(L"BUTTON", L"Apply", WS_TABSTOP | BS_PUSHBUTTON, kApply,
                            in(4050, kGroupLeft), in(3015, kGroupTop), 690, 375, &Fonts::arial);
    focus_.track(apply, Control::fxapply);
    // Last, so that it lies under the controls it frames.
    layout.add(L"BUTTON", L"Frame List", BS_GROUPBOX, 0, kGroupLeft, kGroupTop, 4845, 3495,
               &Fonts::arial);
}

RECT MainWindowView::cellRectangle(int cell) const {
    return editor_->cellRectangle(cell);
}

int MainWindowView::runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorW(window_, accelerators_, &message))
            continue;
        if (IsDialogMessageW(window_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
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
            for (TimerSlot& slot : timers_) {
                if (slot.id == w)
                    runner_.tick(&slot, slot.tick);
            }
            return 0;
        case WM_MEASUREITEM:
            if (w == kFrameList) {
                frameList_->measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(l));
                return TRUE;
            }
            break;
        case WM_DRAWITEM:
            if (w == kFrameList) {
                frameList_->draw(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
                return TRUE;
            }
            break;
        case WM_CTLCOLORSTATIC: {
            // Labels and group frames on the window's own face.
            HDC dc = reinterpret_cast<HDC>(w);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_SIZE:
            SendMessageW(statusBar_, WM_SIZE, 0, 0);
            break;
        case WM_DPICHANGED:
            dpiChanged(HIWORD(w), *reinterpret_cast<RECT*>(l));
            return 0;
        case WM_CLOSE:
            DestroyWindow(window_);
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
    MainWindow& core = core_;
    const auto clicked = [&](void (MainWindow::*handler)()) {
        runner_.run([&core, handler] { (core.*handler)(); });
    };
    if (filePanel_->command(id, code))
        return;
    if (id >= kFirstPaletteBox && id < kFirstPaletteBox + kPaletteSize) {
        editor_->boxClicked(id - kFirstPaletteBox);
        return;
    }
    switch (id) {
        case IDOK:
            filePanel_->enterPressed(GetFocus());
            return;
        case kClearList:
            return clicked(&MainWindow::mnuclearlist_Click);
        case kLoadFrameset:
            return clicked(&MainWindow::mnufileload_Click);
        case kSaveFrameset:
            return clicked(&MainWindow::mnufilesave_Click);
        case kExportScript:
            return clicked(&MainWindow::mnufileexport_Click);
        case kChangeBind:
            return clicked(&MainWindow::mnuchangebind_Click);
        case kAdd:
            return clicked(&MainWindow::cmdAddframe_Click);
        case kCopy:
            return clicked(&MainWindow::cmdcopy_Click);
        case kDelete:
            return clicked(&MainWindow::Command1_Click);
        case kApply:
            return clicked(&MainWindow::fxapply_Click);
        case kPlay:
            return clicked(&MainWindow::cmdplay_Click);
        case kEffects:
            if (code == CBN_SELENDOK) {
                const int index = static_cast<int>(SendMessageW(effects_, CB_GETCURSEL, 0, 0));
                runner_.run([&core, index] { core.userChoosesEffect(index); });
            }
            return;
        case kNameField:
        case kTimeField:
        case kFxValue:
            if (code == EN_CHANGE)
                textEdited(id);
            return;
        default:
            return;
    }
}

void MainWindowView::textEdited(int id) {
    // A refresh sets the boxes while the runner is busy; only the user's
    // edits go to the core.
    if (runner_.busy())
        return;
    MainWindow& core = core_;
    const HWND box = id == kNameField ? nameField_ : id == kTimeField ? timeField_ : fxValue_;
    const std::string text = nameOfWide(windowText(box));
    if (id == kNameField)
        runner_.run([&core, text] { core.userEditsName(text); });
    else if (id == kTimeField)
        runner_.run([&core, text] { core.userEditsTime(text); });
    else
        runner_.run([&core, text] { core.userEditsFxValue(text); });
}

void MainWindowView::refresh() {
    const MainWindowState& state = core_.state();
    showWindowState();
    frameList_->refresh();
    showText(nameField_, wideOfName(state.txtNamestring.get()));
    showText(timeField_, wideOfName(state.txttime.get()));
    showText(fxValue_, wideOfName(state.fxvalue));
    showText(fxLabel_, wideOfName(state.fxlabel));
    if (state.effectEntries != shownEffects_) {
        SendMessageW(effects_, CB_RESETCONTENT, 0, 0);
        for (const auto& entry : state.effectEntries)
            SendMessageW(effects_, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(wideOfName(entry).c_str()));
        shownEffects_ = state.effectEntries;
    }
    if (SendMessageW(effects_, CB_GETCURSEL, 0, 0) != state.effectIndex)
        SendMessageW(effects_, CB_SETCURSEL, state.effectIndex, 0);
    editor_->refresh();
    filePanel_->refresh();
    showGameNameStatus();
    for (TimerSlot& slot : timers_) syncTimer(slot);
    focus_.apply();
}

void MainWindowView::showWindowState() {
    // The caption ends with a frameset's file name.
    showText(window_, wideOfFileText(core_.state().caption));
    const Scale& scale = layout_->scale();
    RECT statusRect{};
    GetWindowRect(statusBar_, &statusRect);
    RECT frame{0, 0, scale.pixels(core_.state().windowWidth),
               scale.pixels(kClientHeight) + (statusRect.bottom - statusRect.top)};
    AdjustWindowRectExForDpi(&frame, kWindowStyle, TRUE, WS_EX_CONTROLPARENT, scale.dpi());
    RECT shown{};
    GetWindowRect(window_, &shown);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (shown.right - shown.left != width || shown.bottom - shown.top != height)
        SetWindowPos(window_, nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindowView::showGameNameStatus() {
    const std::optional<std::string> name = core_.checkedName();
    if (shownCheckedName_ && *shownCheckedName_ == name)
        return;
    shownCheckedName_ = name;
    const std::wstring line = name ? L"  " + wideOfName(gameNameStatus(checkGameName(*name))) : L"";
    SendMessageW(statusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void MainWindowView::syncTimer(TimerSlot& slot) {
    if (slot.seenRestarts == slot.model.restarts)
        return;
    slot.seenRestarts = slot.model.restarts;
    runner_.dropTick(&slot);
    KillTimer(window_, slot.id);
    if (slot.model.enabled && slot.model.interval > 0)
        SetTimer(window_, slot.id, static_cast<UINT>(slot.model.interval), nullptr);
}

void MainWindowView::dpiChanged(UINT dpi, const RECT& suggested) {
    layout_->rescale(dpi);
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(layout_->fonts().plain), TRUE);
    MEASUREITEMSTRUCT item{};
    frameList_->measure(item);
    SendMessageW(frameList_->handle(), LB_SETITEMHEIGHT, 0, item.itemHeight);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    showWindowState();
    InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace gly::win32
