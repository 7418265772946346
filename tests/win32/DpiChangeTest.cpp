// A window moved to a screen of another DPI: the system tells it with
// WM_DPICHANGED and a suggested rectangle, and the window must show the game
// at that screen's whole scale, each game pixel a uniform k x k square.

#include "win32/FormWindow.h"
#include "win32/WideText.h"
#include "win32/Win32Host.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/LazyFormHandle.h"
#include "reading/ScaledPicture.h"
#include "window/AboutBox.h"
#include "window/MainWindow.h"
#include "window/Program.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A rectangle as a failing check names it.
void PrintTo(const TRect& r, std::ostream* out)
{
    *out << r.width << " x " << r.height << " at (" << r.left << ", " << r.top << ")";
}

namespace {

// What the window's client area shows, read back from its device context.
TBitmap clientShown(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC shown = GetDC(window);
    const HDC memory = CreateCompatibleDC(shown);
    void* bits = nullptr;
    const HBITMAP dib = CreateDIBSection(shown, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, shown, 0, 0, SRCCOPY);
    GdiFlush();
    TBitmap picture(width, height);
    const auto* pixel = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, pixel += 4)
            picture.SetPixel(x, y, TColor{pixel[2], pixel[1], pixel[0]});
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(window, shown);
    return picture;
}

// Where a picture shown at k device pixels a game pixel, counted from its
// top-left corner, is not the game's picture: a size that is not k times
// the game's, device pixels unlike the rest of their k x k block, or blocks
// unlike the game pixel they show. Empty where every game pixel is a
// uniform k x k square of its own colour.
std::string unlikeBlocks(const TBitmap& shown, int k, const TBitmap& game)
{
    if (shown.Width() != game.Width() * k || shown.Height() != game.Height() * k)
        return "a picture of " + std::to_string(shown.Width()) + " x " + std::to_string(shown.Height()) +
               " device pixels, not " + std::to_string(game.Width() * k) + " x " + std::to_string(game.Height() * k);
    const auto shrunk = ScaledPicture::ShrinkByK(shown, k, ScaledPicture::From::Top);
    if (shrunk.uneven != 0)
        return std::to_string(shrunk.uneven) + " device pixels unlike their block, the first at (" +
               std::to_string(shrunk.firstX) + ", " + std::to_string(shrunk.firstY) + ")";
    int unlike = 0;
    for (int y = 0; y < game.Height(); ++y)
        for (int x = 0; x < game.Width(); ++x)
            unlike += shrunk.picture.Pixel(x, y) != game.Pixel(x, y);
    if (unlike == 0)
        return {};
    return std::to_string(unlike) + " blocks unlike their game pixel";
}

// Where each native button of the form stands, in the window's client
// pixels.
std::vector<TRect> buttonPlaces(const TForm& form, HWND window)
{
    std::vector<TRect> places;
    for (const TButton* button : ControlsOfKind<TButton>(form)) {
        const HWND control = FindWindowExW(window, nullptr, L"Button", wideText(button->Caption).c_str());
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        places.push_back(TRect{r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    return places;
}

// Moved to screens of 200 %, 125 %, 150 % and 100 %, in turn, each at a
// place of its own on the desktop, the window shows its form at each
// screen's scale, with its buttons over their places at that scale.
void expectRefitAtEachDpi(const TForm& form, HWND window)
{
    // The buttons hidden, so that the picture under them is read too.
    EnumChildWindows(
        window,
        [](HWND control, LPARAM) {
            ShowWindow(control, SW_HIDE);
            return TRUE;
        },
        0);
    struct Case {
        UINT dpi;
        int k;
        POINT place;
    };
    const Case cases[] = {
        {192, 2, {20, 10}},
        {120, 1, {300, 100}},
        {144, 2, {40, 30}},
        {96, 1, {200, 50}},
    };
    int dpi = static_cast<int>(GetDpiForWindow(window));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi");
        // The system suggests the window's size scaled by the DPIs' ratio,
        // which need not fit the picture at a whole scale.
        RECT was;
        GetWindowRect(window, &was);
        const int newDpi = static_cast<int>(c.dpi);
        RECT suggested{c.place.x, c.place.y, c.place.x + MulDiv(was.right - was.left, newDpi, dpi),
                       c.place.y + MulDiv(was.bottom - was.top, newDpi, dpi)};
        dpi = newDpi;
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

        RECT now;
        GetWindowRect(window, &now);
        EXPECT_EQ(now.left, c.place.x);
        EXPECT_EQ(now.top, c.place.y);
        EXPECT_EQ(unlikeBlocks(clientShown(window), c.k, form.ClientPicture()), "");
        std::vector<TRect> scaled;
        for (const TButton* button : ControlsOfKind<TButton>(form)) {
            const TRect r = button->ClientRectOnForm();
            scaled.push_back(TRect{r.left * c.k, r.top * c.k, r.width * c.k, r.height * c.k});
        }
        EXPECT_EQ(buttonPlaces(form, window), scaled);
    }
}

}  // namespace

TEST(DpiChange, RefitsEachWindowToTheNewScaleWithEveryGamePixelAUniformSquare)
{
    Win32Host host;
    TApplication application(&host);
    const TProgramWindows windows = CreateProgramWindows(application);
    windows.main->Show();
    windows.about->Show();
    for (const TForm* form : {static_cast<TForm*>(windows.main), static_cast<TForm*>(windows.about)}) {
        SCOPED_TRACE(form->Caption);
        expectRefitAtEachDpi(*form, dynamic_cast<FormWindow&>(*BuiltWindow(form->Handle())).hwnd());
    }
    windows.about->Hide();
}
