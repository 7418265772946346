// The Windows program under Wine on denser desktops: the desktop's DPI picks
// a whole scale, and the window shows the 96-DPI picture with each game
// pixel a uniform square of device pixels.
#ifdef DRELOT_UNDER_WINE

#include "screen/GameOnScreen.h"
#include "screen/WineDesktopDpi.h"
#include "board/Game.h"
#include "reading/ScaledPicture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Set back for the suite, and checked to be.
class DesktopDpi : public WineDesktopDpi {
public:
    using WineDesktopDpi::WineDesktopDpi;
    ~DesktopDpi() { EXPECT_TRUE(SetBack()) << "Wine's DPI was not set back to 96"; }
    DesktopDpi(const DesktopDpi&) = delete;
    DesktopDpi& operator=(const DesktopDpi&) = delete;
};

// A fresh game at the first level, as the program starts.
bool freshGame(const Look& shown)
{
    return shown.clientWidth() == 160 && shown.clientHeight() == 211 && readsAsFreshGame(shown);
}

void expectFreshGame(const Look& shown)
{
    ASSERT_GE(shown.clientTop, 0) << "no mine counter on the screen";
    EXPECT_EQ(shown.clientWidth(), 160);
    EXPECT_EQ(shown.clientHeight(), 211);
    EXPECT_EQ(shown.counter(), "010");
    EXPECT_TRUE(readsAsFreshGame(shown));
}

}  // namespace

TEST(DenseDesktop, At144DpiShowsEachGamePixelAsATwoByTwoBlock)
{
    constexpr int k = 2;
    XServer x;
    const DesktopDpi dpi(144);
    GameOnScreen game(x);
    // Read from the picture shrunk back; the menu bar above the client area
    // is Wine's, at the desktop's DPI, and not a multiple of anything.
    TBitmap whole;
    Look shown;
    waitUntil(
        [&] {
            const TRect area = game.mainWindow().area;
            whole = x.grab(area);
            // The blocks are counted from the bottom, where the client area ends.
            shown = Look::Of(TRect{area.left, area.top, area.width / k, area.height / k},
                             ScaledPicture::ShrinkByK(whole, k, ScaledPicture::From::Bottom).picture);
            return freshGame(shown);
        },
        20s);
    expectFreshGame(shown);
    ASSERT_GE(shown.clientTop, 0);
    EXPECT_EQ(whole.Width(), 160 * k);

    // Every device pixel of the client area is its block's colour.
    const int top = whole.Height() % k + shown.clientTop * k;
    EXPECT_EQ(whole.Height() - top, 211 * k);
    const ScaledPicture::Shrunk client = ScaledPicture::ShrinkByK(
        whole.Copy(TRect{0, top, whole.Width(), whole.Height() - top}), k, ScaledPicture::From::Top);
    EXPECT_EQ(client.uneven, 0) << "device pixels unlike their block's, the first at (" << client.firstX << ", "
                                << client.firstY << ") of the client area";
}

TEST(DenseDesktop, At120DpiShowsTheGamePixelForPixel)
{
    XServer x;
    const DesktopDpi dpi(120);
    GameOnScreen game(x);
    // Read as it is: the sheets' pictures, pixel for pixel.
    expectFreshGame(game.lookUntil(freshGame, 20s));
}

#endif
