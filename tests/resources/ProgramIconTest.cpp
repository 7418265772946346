/*
 * Checks the program's two icons by the shapes and colours they must show, without comparing them
 * to a stored picture. Each test gets the large icon from the fixture and reads it pixel by pixel,
 * and the last one draws the small icon for itself. Features that repeat round the centre are
 * described once, for the top or the top-left quarter, and looked up through a turned view of the
 * same bitmap. The glint breaks that symmetry, so it has a test of its own.
 */
#include "PixelPlace.h"
#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int IconSide = 32;

// The icon's features are four-fold symmetric, so each is checked in the top
// or top-left quarter and then in the three quarter turns of the picture.
class Turned {
public:
    // Keeps a reference to the bitmap, not a copy, so the icon must outlive the view.
    Turned(const TBitmap& icon, int quarterTurns) : icon(icon), turns(quarterTurns) {}

    TColor Pixel(int x, int y) const
    {
        // Each pass takes the place a quarter turn clockwise: (15, 2) on the top spike becomes
        // (29, 15) on the right, then (16, 29) at the bottom, then (2, 16) on the left.
        for (int i = 0; i < turns; ++i)
            std::tie(x, y) = std::pair{IconSide - 1 - y, x};
        return icon.Pixel(x, y);
    }

private:
    const TBitmap& icon;
    int turns;
};

class ProgramIconTest : public ::testing::Test {
protected:
    const TBitmap icon = ProgramIcon();
};

TEST_F(ProgramIconTest, IsThirtyTwoSquareInTheSixteenColourPalette)
{
    ASSERT_EQ(icon.Width(), IconSide);
    ASSERT_EQ(icon.Height(), IconSide);
    // Colours must match exactly, as IconFile gives an empty file for a picture with a colour
    // outside its sixteen.
    const TColor palette[] = {clBlack, clMaroon, clGreen, clOlive, RGB(0, 0, 128), RGB(128, 0, 128),
        RGB(0, 128, 128), clSilver, clGray, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x)
            EXPECT_NE(std::find(std::begin(palette), std::end(palette), icon.Pixel(x, y)), std::end(palette))
                << Where(x, y);
}

TEST_F(ProgramIconTest, RoundBlackBodyOnARedField)
{
    for (int i = 0; i < IconSide; ++i)
        for (const auto& [x, y] : {std::pair{i, 0}, {i, IconSide - 1}, {0, i}, {IconSide - 1, i}})
            EXPECT_EQ(icon.Pixel(x, y), clRed) << "field " << Where(x, y);
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x) {
            // With an even side the centre falls between pixels 15 and 16, hence 15.5. Pixel (20,
            // 20) gives 40.5, within 49, and is checked; (21, 20) gives 50.5 and is not.
            const double dx = x - 15.5, dy = y - 15.5;
            if (dx * dx + dy * dy <= 7 * 7) {
                // Only red is ruled out, because the white glint may lie within this circle.
                EXPECT_NE(icon.Pixel(x, y), clRed) << "body " << Where(x, y);
            }
        }
    for (const auto& [x, y] : {std::pair{15, 15}, {16, 15}, {15, 16}, {16, 16}})
        EXPECT_EQ(icon.Pixel(x, y), clBlack) << "centre " << Where(x, y);
}

TEST_F(ProgramIconTest, WhiteSquareGlintOnTheBodysUpperLeft)
{
    // The bounds start inside out, so the first white pixel sets all four; with none, right stays
    // at -1 and the assertion after the scan ends the test.
    int left = IconSide, right = -1, top = IconSide, bottom = -1;
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x)
            if (icon.Pixel(x, y) == clWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no glint";
    EXPECT_EQ(right - left, bottom - top) << "glint is not square";
    EXPECT_LT(right, 15);
    EXPECT_LT(bottom, 15);
    // Goes one pixel beyond the bounds on each side, so the glint must be solid white and ringed
    // in black.
    for (int y = top - 1; y <= bottom + 1; ++y)
        for (int x = left - 1; x <= right + 1; ++x) {
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            EXPECT_EQ(icon.Pixel(x, y), inside ? clWhite : clBlack) << Where(x, y);
        }
}

TEST_F(ProgramIconTest, FourTwoPixelSpikesReachAlmostToTheEdges)
{
    for (int turn = 0; turn < 4; ++turn) {
        const Turned pic(icon, turn);
        SCOPED_TRACE("quarter turns " + std::to_string(turn));
        // From the tip, two pixels off the edge, down to the centre.
        for (int y = 2; y <= 15; ++y) {
            EXPECT_EQ(pic.Pixel(15, y), clBlack) << Where(15, y);
            EXPECT_EQ(pic.Pixel(16, y), clBlack) << Where(16, y);
        }
        // Thin where it stands clear of the body.
        for (int y = 2; y <= 5; ++y) {
            // Checked only down to row 5, since nearer the centre the columns beside the spike run
            // into the body.
            EXPECT_EQ(pic.Pixel(14, y), clRed) << Where(14, y);
            EXPECT_EQ(pic.Pixel(17, y), clRed) << Where(17, y);
        }
    }
}

TEST_F(ProgramIconTest, SmallSquareOffEachDiagonal)
{
    for (int turn = 0; turn < 4; ++turn) {
        const Turned pic(icon, turn);
        SCOPED_TRACE("quarter turns " + std::to_string(turn));
        // Walking in from the corner: red field, the square, red again, the body.
        int i = 0;
        // Stopping at 16 keeps the walk within this quarter. A square on 6 and 7, for example,
        // gives first 6 and side 2.
        while (i < 16 && pic.Pixel(i, i) == clRed)
            ++i;
        const int first = i;
        while (i < 16 && pic.Pixel(i, i) == clBlack)
            ++i;
        const int side = i - first;
        ASSERT_TRUE(side >= 1 && side <= 4) << "square side " << side;
        ASSERT_EQ(pic.Pixel(i, i), clRed) << "square touches the body";
        while (i < 16 && pic.Pixel(i, i) == clRed)
            ++i;
        EXPECT_LT(i, 16) << "no body on the diagonal";
        // The square is filled and stands on red all round.
        for (int y = first - 1; y <= first + side; ++y)
            for (int x = first - 1; x <= first + side; ++x) {
                // The run along the diagonal gives the square's full extent: with first 6 and side
                // 2, pixels 5 to 8 are read both ways and only 6 and 7 may be black.
                const bool inside = x >= first && x < first + side && y >= first && y < first + side;
                EXPECT_EQ(pic.Pixel(x, y), inside ? clBlack : clRed) << Where(x, y);
            }
    }
}

TEST_F(ProgramIconTest, SmallIconIsTheSameMineAtSixteenInTheSameColours)
{
    const TBitmap small = ProgramIconSmall();
    ASSERT_EQ(small.Width(), 16);
    ASSERT_EQ(small.Height(), 16);
    for (int i = 0; i < 16; ++i)
        for (const auto& [x, y] : {std::pair{i, 0}, {i, 15}, {0, i}, {15, i}})
            EXPECT_EQ(small.Pixel(x, y), clRed) << "field " << Where(x, y);
    // Two pixels of the centre, then one on each spike, a pixel in from the edge: top, bottom,
    // left and right.
    for (const auto& [x, y] : {std::pair{7, 7}, {8, 8}, {7, 1}, {8, 14}, {1, 7}, {14, 8}})
        EXPECT_EQ(small.Pixel(x, y), clBlack) << "body or spike " << Where(x, y);
    int glint = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const TColor c = small.Pixel(x, y);
            EXPECT_TRUE(c == clRed || c == clBlack || c == clWhite) << Where(x, y);
            if (c == clWhite) {
                ++glint;
                EXPECT_TRUE(x < 8 && y < 8) << "glint off the upper left " << Where(x, y);
            }
        }
    EXPECT_GT(glint, 0) << "no glint";
}

}  // namespace
