// The Game View in the Win32 window under Wine: the picture box shows the
// core's picture one pixel for one, top left, clipped to the box, drawn
// with the glyphs of a pack the test makes (or the stand-in face, said in
// the panel and the status area); the status bar's part for the cut; View >
// Game View hides the panel and the window's height follows; Play, the
// place and the zoom change the picture.

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/win32/layout.h"
#include "pack_helpers.h"
#include "started_view.h"

namespace gly::testing {
namespace {

// The glyph picture of the test's pack: 128 x 128, cells of 8 x 8, all
// clear but 'A' (opaque white) and 'B' (opaque green).
constexpr int kGridSide = 128;
constexpr std::uint32_t kGreen = 0x00FF00;

void fillCell(std::vector<unsigned char>& rgba, unsigned char byte, std::uint32_t rgb) {
    const int cell = kGridSide / 16;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const size_t at =
                (static_cast<size_t>((byte >> 4) * cell + y) * kGridSide + (byte & 15) * cell + x) *
                4;
            rgba[at] = static_cast<unsigned char>(rgb >> 16);
            rgba[at + 1] = static_cast<unsigned char>(rgb >> 8);
            rgba[at + 2] = static_cast<unsigned char>(rgb);
            rgba[at + 3] = 255;
        }
    }
}

std::string glyphPack() {
    std::vector<unsigned char> rgba = filledPixels(kGridSide, kGridSide, 0);
    fillCell(rgba, 'A', 0xFFFFFF);
    fillCell(rgba, 'B', kGreen);
    return zipBytes(
        {{std::string(kGlyphPictureEntry) + ".tga", tgaBytes(kGridSide, kGridSide, rgba), true}});
}

// The game folder as the game has it (its sp_pak2.pk3 empty, which the
// glyphs' search passes over) with the test's pack as pak0.pk3.
std::map<std::string, std::string> gameFolderWith(const std::string& pak0) {
    return {{"sp_pak2.pk3", ""}, {"pak0.pk3", pak0}};
}

// The pixels a window shows, row by row, as 0xRRGGBB.
struct Shown {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
    }
};

Shown shownPixels(HWND control) {
    UpdateWindow(control);
    RECT client;
    GetClientRect(control, &client);
    Shown shown{client.right, client.bottom, {}};
    shown.pixels.resize(static_cast<size_t>(shown.width) * shown.height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shown.width;
    info.bmiHeader.biHeight = -shown.height;  // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(control);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shown.width, shown.height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::memcpy(shown.pixels.data(), bits, shown.pixels.size() * 4);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(control, screen);
    return shown;
}

std::uint32_t faceColour() {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return static_cast<std::uint32_t>(GetRValue(face)) << 16 | GetGValue(face) << 8 |
           GetBValue(face);
}

HWND pictureOf(const StartedWindow& window) {
    return GetDlgItem(window.view->handle(), win32::kGamePicture);
}

// The box shows the core's picture one for one at its top left, cut off at
// its edges, and the window's face round it; gives the pixels shown.
Shown expectShowsTheCoresPicture(const StartedWindow& window) {
    const GamePicture& picture = window.core->gameViewPicture();
    const Shown shown = shownPixels(pictureOf(window));
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const bool inPicture = x < picture.width && y < picture.height;
            const std::uint32_t expected = inPicture ? picture.at(x, y) & 0xFFFFFF : faceColour();
            if (shown.at(x, y) != expected && wrong++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " shows " << std::hex
                              << shown.at(x, y) << " for " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    return shown;
}

// Where the middle of each glyph of byte `byte` lies in the picture.
std::vector<POINT> middlesOf(const MainWindow& core, unsigned char byte) {
    const GameTextLine line = core.gameViewLine();
    const int zoom = core.state().gameZoom;
    std::vector<POINT> middles;
    for (const GameGlyph& glyph : line.glyphs) {
        if (glyph.byte == byte)
            middles.push_back({(glyph.x * 2 + line.boxWidth) * zoom / 2,
                               (glyph.y * 2 + line.boxHeight) * zoom / 2});
    }
    return middles;
}

// The colour of the first glyph of `byte`, as the line gives it.
Rgb colourOf(const MainWindow& core, unsigned char byte) {
    for (const GameGlyph& glyph : core.gameViewLine().glyphs) {
        if (glyph.byte == byte)
            return glyph.colour;
    }
    ADD_FAILURE() << "no glyph " << byte;
    return 0;
}

void nameAFrame(StartedWindow& window, const std::string& name) {
    window.perform({"click", {"cmdAddframe"}});
    window.retype(win32::kNameField, name);
}

TEST(Win32GameView, EachPlaceShowsThePacksGlyphsInTheNamesColours) {
    StartedWindow window(gameFolderWith(glyphPack()));
    nameAFrame(window, "^1A^7B");
    EXPECT_EQ(window.core->state().gameGlyphsNote, "Glyphs from pak0.pk3.");
    for (int place = 0; place < static_cast<int>(std::size(kGamePlaces)); ++place) {
        SCOPED_TRACE(MainWindow::gamePlaceEntries()[place]);
        window.chooseInList(win32::kGamePlace, place);
        ASSERT_EQ(window.core->state().gamePlace, kGamePlaces[place]);
        const Shown shown = expectShowsTheCoresPicture(window);
        // 'A' is white, so it shows in its own colour; 'B' is green, so it
        // keeps the colour's green only.
        const std::vector<POINT> a = middlesOf(*window.core, 'A'), b = middlesOf(*window.core, 'B');
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(shown.at(a[0].x, a[0].y), colourOf(*window.core, 'A'));
        EXPECT_EQ(shown.at(b[0].x, b[0].y), colourOf(*window.core, 'B') & kGreen);
        EXPECT_EQ(window.statusParts(), 1) << "nothing cut";
    }
}

TEST(Win32GameView, TheScoreboardsCutIsMarkedAndToldInThePartOfItsOwn) {
    StartedWindow window(gameFolderWith(glyphPack()));
    nameAFrame(window, "AB" + std::string(18, 'x'));
    const GameTextLine line = window.core->gameViewLine();
    ASSERT_EQ(line.dropped, 3);
    const Shown shown = expectShowsTheCoresPicture(window);
    EXPECT_EQ(shown.at(line.cutX * window.core->state().gameZoom, 0), kCutMark);
    ASSERT_EQ(window.statusParts(), 2);
    EXPECT_EQ(window.status(1), L"The scoreboard row drops 3 characters.");
    HWND bar = GetDlgItem(window.view->handle(), win32::kStatusBar);
    RECT cutPart, whole;
    SendMessageW(bar, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&cutPart));
    GetClientRect(bar, &whole);
    EXPECT_GT(cutPart.left, whole.right / 3) << "the cut's part lies at the right";

    window.chooseInList(win32::kGamePlace, 3);  // the crosshair cuts nothing
    EXPECT_EQ(window.statusParts(), 1);
    window.chooseInList(win32::kGamePlace, 0);
    EXPECT_EQ(window.status(1), L"The scoreboard row drops 3 characters.");
    window.menu("mnugameview");
    EXPECT_EQ(window.statusParts(), 1) << "no cut told while the Game View is hidden";
}

TEST(Win32GameView, WithoutAUsablePackTheStandInFaceIsUsedAndSaid) {
    const std::string pack = glyphPack();
    const std::pair<const char*, std::map<std::string, std::string>> cases[] = {
        {"no pack", {}},
        {"a truncated pak0.pk3", gameFolderWith(pack.substr(0, pack.size() / 2))},
    };
    for (const auto& [name, gameFiles] : cases) {
        SCOPED_TRACE(name);
        StartedWindow window(gameFiles);
        const std::string& note = window.core->state().gameGlyphsNote;
        EXPECT_NE(note.find("stand-in"), std::string::npos) << note;
        HWND label = nullptr;
        for (HWND child = GetWindow(window.view->handle(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (win32::windowText(child) == win32::wideOfMessage(note))
                label = child;
        }
        EXPECT_NE(label, nullptr) << "the panel names the glyphs";
        EXPECT_EQ(window.status(), L"  " + win32::wideOfMessage(note)) << "start-up says so";
        nameAFrame(window, "A");
        const Shown shown = expectShowsTheCoresPicture(window);
        const POINT a = middlesOf(*window.core, 'A').at(0);
        const GamePicture& picture = window.core->gameViewPicture();
        int drawn = 0;
        for (int y = 0; y < picture.height; ++y)
            drawn += shown.at(a.x, y) != (picture.at(0, 0) & 0xFFFFFF);
        EXPECT_GT(drawn, 0) << "the stand-in draws 'A'";
    }
}

TEST(Win32GameView, ViewGameViewHidesThePanelAndTheWindowKeepsTheHeightGiven) {
    StartedWindow window;
    HWND view = window.view->handle();
    const int entry = win32::commandIdOf("mnugameview");
    EXPECT_TRUE(window.menuState(entry) & MF_CHECKED);
    ASSERT_TRUE(IsWindowVisible(pictureOf(window)));
    RECT own;
    GetWindowRect(view, &own);
    // The user made the window taller; that room outlives the panel.
    SetWindowPos(view, nullptr, 0, 0, own.right - own.left, own.bottom - own.top + 40,
                 SWP_NOMOVE | SWP_NOZORDER);
    pumpMessages();
    RECT given;
    GetWindowRect(view, &given);
    const int panel = win32::Scale(win32::dpiOf(view)).pixels(kGameViewHeight);

    window.menu("mnugameview");
    EXPECT_FALSE(window.menuState(entry) & MF_CHECKED);
    EXPECT_FALSE(IsWindowVisible(pictureOf(window)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view, win32::kGamePlace)));
    RECT now;
    GetWindowRect(view, &now);
    EXPECT_EQ(now.bottom - now.top, given.bottom - given.top - panel);

    window.menu("mnugameview");
    EXPECT_TRUE(window.menuState(entry) & MF_CHECKED);
    EXPECT_TRUE(IsWindowVisible(pictureOf(window)));
    GetWindowRect(view, &now);
    EXPECT_EQ(now.bottom - now.top, given.bottom - given.top);
    expectShowsTheCoresPicture(window);
}

TEST(Win32GameView, PlayShowsEachFrameInTurn) {
    StartedWindow window(gameFolderWith(glyphPack()));
    nameAFrame(window, "A");
    nameAFrame(window, "B");
    window.clickRow(0);
    HWND play = window.control(win32::kPlay);
    window.click(play, centreOf(play));
    for (const unsigned char shown : {'A', 'B'}) {
        SCOPED_TRACE(shown);
        ASSERT_EQ(middlesOf(*window.core, shown).size(), 1u) << "the frame playing";
        expectShowsTheCoresPicture(window);
        SendMessageW(window.view->handle(), WM_TIMER, 3, 0);  // tmrplay
        pumpMessages();
    }
}

TEST(Win32GameView, TheZoomListSizesThePicture) {
    StartedWindow window(gameFolderWith(glyphPack()));
    nameAFrame(window, "AB");
    const GameTextLine line = window.core->gameViewLine();
    for (int index = 0; index < static_cast<int>(std::size(kGameZooms)); ++index) {
        SCOPED_TRACE(index);
        window.chooseInList(win32::kGameZoom, index);
        EXPECT_EQ(window.core->state().gameZoom, kGameZooms[index]);
        const GamePicture& picture = window.core->gameViewPicture();
        EXPECT_EQ(picture.width, line.width * kGameZooms[index]);
        EXPECT_EQ(picture.height, line.height * kGameZooms[index]);
        const Shown shown = expectShowsTheCoresPicture(window);
        const POINT b = middlesOf(*window.core, 'B').at(0);
        EXPECT_EQ(shown.at(b.x, b.y), kGreen);
    }
}

}  // namespace
}  // namespace gly::testing
