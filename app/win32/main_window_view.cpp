#include "app/win32/main_window_view.h"

#include <commctrl.h>

#include <iterator>
#include <utility>
#include <vector>

#include "editor/win32/name_editor_view.h"
#include "files/win32/file_panel_view.h"
#include "frames/win32/frame_list_box.h"
#include "files/game_profile.h"

namespace gly::win32 {
namespace {

constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
const wchar_t* const kWindowClass = L"GlyphaneMainWindow";

// The Frame List group's children lie at these offsets in it.
constexpr int kGroupLeft = 135, kGroupTop = 225;

// In a menu's list of ids: a separator line, and where the submenus go.
constexpr int kSeparator = 0, kGameSubmenu = -1, kRecentSubmenu = -2;

// A menu entry or button: the core's name for it, its menu caption (none
// for a button) and the handler it runs.
struct Command {
    int id;
    std::string_view name;
    const wchar_t* caption;
    void (MainWindow::*handler)();
};

constexpr Command kCommands[] = {
    {kNew, "mnufilenew", L"&New\tCtrl+N", &MainWindow::mnufilenew_Click},
    {kClearList, "mnuclearlist", L"&Clear List", &MainWindow::mnuclearlist_Click},
    {kLoadFrameset, "mnufileload", L"&Load Frameset\tCtrl+O", &MainWindow::mnufileload_Click},
    {kSaveFrameset, "mnufilesave", L"&Save Frameset\tCtrl+S", &MainWindow::mnufilesavedirect_Click},
    {kSaveFramesetAs, "mnufilesaveas", L"Save Frameset &As\u2026\tCtrl+Shift+S",
     &MainWindow::mnufilesave_Click},
    {kExportScript, "mnufileexport", L"&Export Script\tCtrl+E", &MainWindow::mnufileexport_Click},
    {kImportScript, "mnuimportscript", L"&Import Script\u2026\tCtrl+I",
     &MainWindow::mnuimportscript_Click},
    {kExportAnimation, "mnuexportanimation", L"Export &Animation\u2026",
     &MainWindow::mnuexportanimation_Click},
    {kExit, "mnuexit", L"E&xit\tCtrl+Q", &MainWindow::mnuexit_Click},
    {kUndo, "mnuundo", L"&Undo\tCtrl+Z", &MainWindow::mnuundo_Click},
    {kRedo, "mnuredo", L"&Redo\tCtrl+Y", &MainWindow::mnuredo_Click},
    {kDeleteSelected, "mnudeleteselected", L"&Delete Selected Frames\tDel",
     &MainWindow::mnudeleteselected_Click},
    {kChangeBind, "mnuchangebind", L"Change &Bind", &MainWindow::mnuchangebind_Click},
    {kGameFolder, "mnugamefolder", L"Game &Folder\u2026", &MainWindow::mnugamefolder_Click},
    {kShowCodes, "mnushowcodes", L"Show &Colour Codes", &MainWindow::mnushowcodes_Click},
    {kLoopPreview, "mnuloop", L"&Loop Preview", &MainWindow::mnuloop_Click},
    {kQuickGuide, "mnuguide", L"&Quick Guide\tF1", &MainWindow::mnuguide_Click},
    {kAbout, "mnuabout", L"&About Glyphane", &MainWindow::mnuabout_Click},
    {kAdd, "cmdAddframe", nullptr, &MainWindow::cmdAddframe_Click},
    {kCopy, "cmdcopy", nullptr, &MainWindow::cmdcopy_Click},
    {kDelete, "Command1", nullptr, &MainWindow::Command1_Click},
    {kApply, "fxapply", nullptr, &MainWindow::fxapply_Click},
    {kPlay, "cmdplay", nullptr, &MainWindow::cmdplay_Click},
};

const Command* commandOf(int id) {
    for (const Command& command : kCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// The controls the core may grey that are no menu entry or button, by the
// core's names for them: the first id and how many follow it.
struct GreyableControl {
    std::string_view name;
    int firstId;
    int count = 1;
};

constexpr GreyableControl kGreyableControls[] = {
    {"txtNamestring", kNameField},
    {"txttime", kTimeField},
    {"picolor", kFirstPaletteBox, kPaletteSize},
    {"mnurecent", kRecentFramesets},
    {"cmdopen", kFirstFilePanelPart + 6},
};

// The ids of what the core names `name`.
std::vector<int> idsOf(std::string_view name) {
    if (const int id = commandIdOf(name))
        return {id};
    for (const GreyableControl& control : kGreyableControls) {
        if (control.name != name)
            continue;
        std::vector<int> ids;
        for (int i = 0; i < control.count; ++i) ids.push_back(control.firstId + i);
        return ids;
    }
    return {};
}

// A findings text as a tooltip shows it: one finding a line.
std::wstring tipOfFindings(const std::string& findings) {
    std::wstring tip;
    for (const wchar_t c : wideOfName(findings)) {
        if (c == L'\n')
            tip += L'\r';
        tip += c;
    }
    return tip;
}

// A separator line, unless the menu's last item is one already (an entry
// left out between two of them).
void appendSeparator(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    MENUITEMINFOW last{};
    last.cbSize = sizeof last;
    last.fMask = MIIM_FTYPE;
    if (count > 0 && GetMenuItemInfoW(menu, count - 1, TRUE, &last) && (last.fType & MFT_SEPARATOR))
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
}

// A submenu whose own entry has an id, so that it can be greyed by that id.
void appendSubmenu(HMENU menu, HMENU submenu, int id, const wchar_t* caption) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    item.wID = static_cast<UINT>(id);
    item.hSubMenu = submenu;
    item.dwTypeData = const_cast<wchar_t*>(caption);
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item);
}

// A menu entry's caption: the core's words with the entry's key after a tab.
std::wstring menuCaption(const std::string& words, const wchar_t* key) {
    return L"&" + wideOfName(words) + L"\t" + key;
}

}  // namespace

int commandIdOf(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name)
            return command.id;
    }
    return 0;
}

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
    tips_ = std::make_unique<ToolTips>(window_);
    const ViewContext context{core_, runner_, dialogs_, focus_, *layout_, *tips_};
    buildMenus();
    buildFrameList();
    // Below the frame list, the palette and the preview move down with more
    // room; the file panel, right of it all, moves right.
    const size_t belowFrameList = layout_->count();
    editor_ = std::make_unique<NameEditorView>(context, kPicture, kPlay, kFirstPaletteBox);
    layout_->follow(belowFrameList, kMovesDown);
    const size_t filePanel = layout_->count();
    filePanel_ = std::make_unique<FilePanelView>(context, kFirstFilePanelPart);
    layout_->follow(filePanel, kMovesRight);
    statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                 window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBar)),
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(layout_->fonts().plain), FALSE);
}

void MainWindowView::buildMenus() {
    const std::pair<const wchar_t*, std::vector<int>> menus[] = {
        {L"&File",
         {kNew, kClearList, kLoadFrameset, kSaveFrameset, kSaveFramesetAs, kExportScript,
          kImportScript, kRecentSubmenu, kSeparator, kExportAnimation, kSeparator, kExit}},
        {L"&Edit", {kUndo, kRedo, kSeparator, kDeleteSelected}},
        {L"&Options", {kChangeBind, kGameFolder, kShowCodes, kLoopPreview, kGameSubmenu}},
        {L"&Help", {kQuickGuide, kAbout}},
    };
    menuBar_ = CreateMenu();
    for (const auto& [title, ids] : menus) {
        HMENU menu = CreatePopupMenu();
        for (const int id : ids) {
            if (id == kSeparator)
                appendSeparator(menu);
            else if (id == kGameSubmenu)
                AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(buildGameMenu()), L"&Game");
            else if (id == kRecentSubmenu)
                appendSubmenu(menu, recentMenu_ = CreatePopupMenu(), kRecentFramesets,
                              L"&Recent Framesets");
            else if (id != kExportAnimation || core_.offersAnimation())
                AppendMenuW(menu, MF_STRING, id, commandOf(id)->caption);
        }
        AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title);
    }
    SetMenu(window_, menuBar_);
    // Menu shortcuts win over the text boxes: the loop translates them first.
    const BYTE control = FCONTROL | FVIRTKEY, shifted = FCONTROL | FSHIFT | FVIRTKEY;
    ACCEL keys[] = {{control, 'N', kNew},          {control, 'O', kLoadFrameset},
                    {control, 'S', kSaveFrameset}, {shifted, 'S', kSaveFramesetAs},
                    {control, 'E', kExportScript}, {control, 'I', kImportScript},
                    {control, 'Q', kExit},         {control, 'Z', kUndo},
                    {control, 'Y', kRedo},         {shifted, 'Z', kRedo},
                    {FVIRTKEY, VK_F1, kQuickGuide}};
    accelerators_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

// Options > Game: one radio entry per game the core knows.
HMENU MainWindowView::buildGameMenu() {
    HMENU games = CreatePopupMenu();
    int id = kFirstGame;
    for (const GameProfile& game : gameProfiles())
        AppendMenuW(games, MF_STRING, id++, wideOfName(game.title).c_str());
    return games;
}

void MainWindowView::buildFrameList() {
    Layout& layout = *layout_;
    const auto in = [](int offset, int origin) { return origin + offset; };
    const ViewContext context{core_, runner_, dialogs_, focus_, layout, *tips_};
    ToolTips& tips = *tips_;
    // With more room the list and the name field take it, and the controls
    // right of the list move along.
    const auto followsLast = [&layout](unsigned how) { layout.follow(layout.count() - 1, how); };
    frameList_ = std::make_unique<FrameListBox>(context, kFrameList, in(90, kGroupLeft),
                                                in(270, kGroupTop), 2790, 2580);
    followsLast(kWidens | kGrowsTaller);
    const DWORD editStyle = WS_TABSTOP | ES_AUTOHSCROLL;
    nameField_ = layout.add(L"EDIT", L"Text1", editStyle, kNameField, in(90, kGroupLeft),
                            in(2970, kGroupTop), 2805, 375, &Fonts::nameField, WS_EX_CLIENTEDGE);
    followsLast(kMovesDown | kWidens);
    const size_t rightOfList = layout.count();
    focus_.track(nameField_, Control::txtNamestring);
    tips.add(nameField_, "txtNamestring");
    layout.add(L"STATIC", L"Time", SS_LEFT, 0, in(3015, kGroupLeft), in(315, kGroupTop), 600, 200,
               &Fonts::plain);
    timeField_ = layout.add(L"EDIT", L"Text1", editStyle, kTimeField, in(3015, kGroupLeft),
                            in(540, kGroupTop), 465, 285, &Fonts::plain, WS_EX_CLIENTEDGE);
    focus_.track(timeField_, Control::txttime);
    tips.add(timeField_, "txttime");
    const auto button = [&](const wchar_t* caption, int id, int top, Control control) {
        HWND made = layout.add(L"BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, id,
                               in(4005, kGroupLeft), in(top, kGroupTop), 690, 375, &Fonts::arial);
        focus_.track(made, control);
        tips.add(made, commandOf(id)->name);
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
    tips.add(effects_, "Combo1");
    fxLabel_ = layout.add(L"STATIC", L"FX Value", SS_LEFT, 0, in(3015, kGroupLeft),
                          in(2655, kGroupTop), 1050, 200, &Fonts::plain);
    fxValue_ = layout.add(L"EDIT", L"Text1", editStyle, kFxValue, in(4095, kGroupLeft),
                          in(2565, kGroupTop), 555, 330, &Fonts::plain, WS_EX_CLIENTEDGE);
    focus_.track(fxValue_, Control::fxvalue);
    tips.add(fxValue_, "fxvalue");
    layout.follow(rightOfList, kMovesRight);
    HWND apply = layout.add(L"BUTTON", L"Apply", WS_TABSTOP | BS_PUSHBUTTON, kApply,
                            in(4050, kGroupLeft), in(3015, kGroupTop), 690, 375, &Fonts::arial);
    followsLast(kMovesRight | kMovesDown);
    focus_.track(apply, Control::fxapply);
    tips.add(apply, "fxapply");
    // Last, so that it lies under the controls it frames.
    layout.add(L"BUTTON", L"Frame List", BS_GROUPBOX, 0, kGroupLeft, kGroupTop, 4845, 3495,
               &Fonts::arial);
    followsLast(kWidens | kGrowsTaller);
}

RECT MainWindowView::cellRectangle(int cell) const {
    return editor_->cellRectangle(cell);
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
    return TranslateAcceleratorW(window_, accelerators_, &message) ||
           IsDialogMessageW(window_, &message);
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
                noteTimedOut();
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
        case WM_CTLCOLORLISTBOX:
            if (reinterpret_cast<HWND>(l) == frameList_->handle())
                return reinterpret_cast<LRESULT>(frameList_->ground());
            break;
        case WM_CTLCOLORSTATIC: {
            // Labels and group frames on the window's own face.
            HDC dc = reinterpret_cast<HDC>(w);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_INITMENUPOPUP:
            if (reinterpret_cast<HMENU>(w) == recentMenu_)
                greyMissingFramesets();
            break;
        case WM_SIZE:
            SendMessageW(statusBar_, WM_SIZE, 0, 0);
            // Controls that moved leave their old places to be painted over.
            if (w != SIZE_MINIMIZED && layout_->setRoom(roomBeyondOwnSize()))
                RedrawWindow(window_, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            break;
        case WM_GETMINMAXINFO: {
            // The window is never smaller than its own size.
            const SIZE own = ownWindowSize();
            auto* limits = reinterpret_cast<MINMAXINFO*>(l);
            limits->ptMinTrackSize = {own.cx, own.cy};
            return 0;
        }
        case WM_DPICHANGED:
            dpiChanged(HIWORD(w), *reinterpret_cast<RECT*>(l));
            return 0;
        case kFocusFileNameMessage:
            filePanel_->focusFileName();
            return 0;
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
    MainWindow& core = core_;
    if (filePanel_->command(id, code))
        return;
    if (id >= kFirstPaletteBox && id < kFirstPaletteBox + kPaletteSize) {
        editor_->boxClicked(id - kFirstPaletteBox);
        return;
    }
    const auto games = gameProfiles();
    if (id >= kFirstGame && id < kFirstGame + static_cast<int>(games.size())) {
        const GameId chosen = games[id - kFirstGame].id;
        runner_.run([&core, chosen] { core.mnugame_Click(chosen); });
        return;
    }
    const int recent = id - kFirstRecent;
    if (recent >= 0 && recent < static_cast<int>(shownRecent_.size())) {
        runner_.run([&core, recent] { core.mnurecent_Click(recent); });
        return;
    }
    if (const Command* entry = commandOf(id)) {
        runner_.run([&core, handler = entry->handler] { (core.*handler)(); });
        return;
    }
    switch (id) {
        case IDOK:
            filePanel_->enterPressed(GetFocus());
            return;
        case IDCANCEL:
            runner_.run([&core] { core.userPressesEscape(); });
            return;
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
    showMenus();
    frameList_->refresh();
    showFieldText(nameField_, wideOfName(state.txtNamestring.get()));
    showFieldText(timeField_, wideOfName(state.txttime.get()));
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
    showStatus();
    for (TimerSlot& slot : timers_) syncTimer(slot);
    showGreyed();
    focus_.apply();
    // The user quit; the window closes once the handler has returned.
    if (core_.state().programEnded && window_)
        PostMessageW(window_, WM_CLOSE, 0, 0);
}

void MainWindowView::showMenus() {
    const MainWindowState& state = core_.state();
    const auto showCaption = [this](int id, std::wstring& shown, std::wstring caption) {
        if (caption == shown)
            return;
        ModifyMenuW(menuBar_, id, MF_BYCOMMAND | MF_STRING, id, caption.c_str());
        shown = std::move(caption);
    };
    showCaption(kUndo, shownUndo_, menuCaption(core_.undoMenuText(), L"Ctrl+Z"));
    showCaption(kRedo, shownRedo_, menuCaption(core_.redoMenuText(), L"Ctrl+Y"));
    const auto checkedIf = [](bool on) { return MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED); };
    CheckMenuItem(menuBar_, kShowCodes, checkedIf(state.showColourCodes));
    CheckMenuItem(menuBar_, kLoopPreview, checkedIf(state.loopPreview));
    const auto games = gameProfiles();
    for (size_t i = 0; i < games.size(); ++i) {
        if (games[i].id == state.game) {
            const int last = kFirstGame + static_cast<int>(games.size()) - 1;
            CheckMenuRadioItem(menuBar_, kFirstGame, last, kFirstGame + static_cast<int>(i),
                               MF_BYCOMMAND);
        }
    }
    showRecentFramesets();
}

// Rebuilt when the core's list changed; one entry per frameset, newest
// first.
void MainWindowView::showRecentFramesets() {
    std::vector<std::wstring> captions;
    const int count = static_cast<int>(core_.state().recentFramesets.size());
    for (int i = 0; i < count; ++i)
        captions.push_back(wideOfFileText(core_.recentFramesetCaption(i)));
    if (captions == shownRecent_)
        return;
    while (GetMenuItemCount(recentMenu_) > 0) DeleteMenu(recentMenu_, 0, MF_BYPOSITION);
    for (int i = 0; i < count; ++i)
        AppendMenuW(recentMenu_, MF_STRING, kFirstRecent + i, captions[i].c_str());
    shownRecent_ = std::move(captions);
}

// Framesets whose files went since the list was kept show greyed; checked
// each time the submenu opens.
void MainWindowView::greyMissingFramesets() {
    for (int i = 0; i < static_cast<int>(shownRecent_.size()); ++i) {
        const bool exists = core_.recentFramesetExists(i);
        EnableMenuItem(recentMenu_, kFirstRecent + i,
                       MF_BYCOMMAND | (exists ? MF_ENABLED : MF_GRAYED));
    }
}

void MainWindowView::showWindowState() {
    // The caption ends with a frameset's file name, and " *" while there
    // is unsaved work.
    showText(window_, wideOfFileText(core_.windowCaption()));
    // The window keeps the room the user gave it when the file panel opens
    // or closes.
    if (core_.state().windowWidth == shownWidth_)
        return;
    const SIZE room = layout_->room();
    shownWidth_ = core_.state().windowWidth;
    const SIZE own = ownWindowSize();
    SetWindowPos(window_, nullptr, 0, 0, own.cx + room.cx, own.cy + room.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client area as the core sizes it, with the status bar below it.
SIZE MainWindowView::ownClientSize() const {
    const Scale& scale = layout_->scale();
    RECT statusRect{};
    GetWindowRect(statusBar_, &statusRect);
    return {scale.pixels(core_.state().windowWidth),
            scale.pixels(kClientHeight) + (statusRect.bottom - statusRect.top)};
}

SIZE MainWindowView::ownWindowSize() const {
    const SIZE client = ownClientSize();
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&frame, kWindowStyle, TRUE, WS_EX_CONTROLPARENT,
                             layout_->scale().dpi());
    return {frame.right - frame.left, frame.bottom - frame.top};
}

SIZE MainWindowView::roomBeyondOwnSize() const {
    RECT client{};
    GetClientRect(window_, &client);
    const SIZE own = ownClientSize();
    return {std::max(0L, client.right - own.cx), std::max(0L, client.bottom - own.cy)};
}

// The status area shows the name check of the current frame; a new note
// from the core stands in its place for a few seconds.
void MainWindowView::showStatus() {
    const std::string& note = core_.state().statusNote;
    if (note != shownNote_) {
        shownNote_ = note;
        noteShowing_ = !note.empty();
        if (noteShowing_)
            SetTimer(window_, kNoteTimer, kStatusNoteMilliseconds, nullptr);
        else
            KillTimer(window_, kNoteTimer);
    }
    const NameStatus status = core_.nameStatus();
    std::wstring line;
    if (noteShowing_)
        line = L"  " + wideOfMessage(note);
    else if (!status.line.empty())
        line = L"  " + wideOfName(status.line);
    if (line != shownStatus_) {
        SendMessageW(statusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(line.c_str()));
        shownStatus_ = std::move(line);
    }
    // The findings in full, where a narrow bar cuts the line.
    std::wstring findings = tipOfFindings(status.findings);
    if (findings != shownFindings_) {
        tips_->show(statusBar_, findings);
        shownFindings_ = std::move(findings);
    }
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
        for (const int id : idsOf(names[i])) {
            if (GetMenuState(menuBar_, id, MF_BYCOMMAND) != static_cast<UINT>(-1))
                EnableMenuItem(menuBar_, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
            else if (HWND control = GetDlgItem(window_, id))
                EnableWindow(control, on);
        }
    }
}

void MainWindowView::noteTimedOut() {
    KillTimer(window_, kNoteTimer);
    noteShowing_ = false;
    showStatus();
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
    editor_->placeCellTips();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    showWindowState();
    InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace gly::win32
