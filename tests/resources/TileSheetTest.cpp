/*
 * Checks the bitmap from TileSheet() pixel by pixel against drawing rules written as coordinates,
 * not against a stored picture. The fixture holds the sheet, and its At turns a tile and a place
 * inside it into a colour name for the tests to compare. The tiles are checked in a chain: the
 * opened tile by formula, the mine's surroundings against the opened tile, the exploded and
 * wrong-flag tiles against the mine. A wrong pixel in one tile can therefore also fail the tests
 * of tiles compared with it.
 */
#include "PixelPlace.h"
#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The order is the tiles' order in the sheet from left to right, because At multiplies these
// values by 16. TileCount must stay last: it gives the expected width, 16 * 7 = 112.
enum Tile { Covered, Opened, Mine, Exploded, WrongFlag, Flag, QuestionMark, TileCount };

// Colour names make failures readable: "expected grey, got silver at (15, 3)".
std::string Name(TColor c)
{
    if (c == clWhite) return "white";
    if (c == clSilver) return "silver";
    if (c == clGray) return "grey";
    if (c == clBlack) return "black";
    if (c == clRed) return "red";
    // A colour outside the palette still gets a distinct text, so a failed comparison shows what
    // was found.
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Both ends count: In(x, 1, 13) accepts 13 columns.
bool In(int v, int low, int high) { return v >= low && v <= high; }

class TileSheetTest : public ::testing::Test {
protected:
    // Mine is 2, so At(Mine, 3, 3) reads sheet pixel (35, 3). Nothing limits x to the tile: 16
    // would read the next tile's first column, so callers keep x within 0 to 15.
    std::string At(Tile tile, int x, int y) const { return Name(sheet.Pixel(16 * tile + x, y)); }

    const TBitmap sheet = TileSheet();
};

TEST_F(TileSheetTest, IsSevenTilesOfSixteenUsingOnlyTheFiveColours)
{
    // Fatal checks, since the loop below takes its bounds from the sheet.
    ASSERT_EQ(sheet.Width(), 16 * TileCount);
    ASSERT_EQ(sheet.Height(), 16);
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x)
        {
            const TColor c = sheet.Pixel(x, y);
            EXPECT_TRUE(c == clWhite || c == clSilver || c == clGray || c == clBlack || c == clRed)
                << Name(c) << ' ' << Where(x, y);
        }
}

TEST_F(TileSheetTest, CoveredTileHasOnePixelHighlightAndThreePixelShadow)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The shadow wins where the two edges meet: (12, 0) is white, but (13, 0) and (0, 13)
            // are grey.
            const bool shadow = x >= 13 || y >= 13;
            const bool highlight = !shadow && (x == 0 || y == 0);
            EXPECT_EQ(At(Covered, x, y), shadow ? "grey" : highlight ? "white" : "silver") << Where(x, y);
        }
}

TEST_F(TileSheetTest, OpenedTileIsSilverWithGreyRightColumnAndBottomRow)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(At(Opened, x, y), x == 15 || y == 15 ? "grey" : "silver") << Where(x, y);
}

TEST_F(TileSheetTest, MineIsDrawnOnTheOpenedTile)
{
    // Everything the mine does not reach is the opened tile.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (!In(x, 1, 13) || !In(y, 1, 13)) {
                EXPECT_EQ(At(Mine, x, y), At(Opened, x, y)) << Where(x, y);
            }
}

TEST_F(TileSheetTest, MineHasSpikesDotsBodyAndHighlight)
{
    // The spikes cross at the centre (7, 7) and are 13 pixels long, from 1 to 13.
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(At(Mine, i, 7), "black") << "row 7 " << Where(i, 7);
        EXPECT_EQ(At(Mine, 7, i), "black") << "column 7 " << Where(7, i);
    }
    for (const auto& [x, y] : {std::pair{0, 7}, {14, 7}, {7, 0}, {7, 14}})
        EXPECT_EQ(At(Mine, x, y), "silver") << "spike too long " << Where(x, y);

    // The corner dots stand alone: the body's corners are cut away around them.
    for (const auto& [x, y] : {std::pair{3, 3}, {11, 3}, {3, 11}, {11, 11}}) {
        EXPECT_EQ(At(Mine, x, y), "black") << Where(x, y);
        // Only the four side neighbours must be silver; for the dot at (3, 3) these include (4, 3)
        // and (3, 4), which lie towards the body.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            EXPECT_EQ(At(Mine, x + dx, y + dy), "silver") << "beside the dot " << Where(x + dx, y + dy);
    }

    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 7;
            const int dy = y - 7;
            const bool highlight = In(x, 5, 6) && In(y, 5, 6);
            // Comparing two truth values checks both ways: the 2 x 2 highlight must be white, and
            // no other pixel may be.
            EXPECT_EQ(At(Mine, x, y) == "white", highlight) << Where(x, y);
            // A disc of radius 4 around the centre: (10, 9) gives 9 + 4 = 13 and must be black,
            // while (10, 10) gives 18 and is left open here.
            if (dx * dx + dy * dy <= 16 && !highlight) {
                EXPECT_EQ(At(Mine, x, y), "black") << "round body " << Where(x, y);
            }
            if (At(Mine, x, y) == "black" && !(In(x, 3, 11) && In(y, 3, 11))) {
                EXPECT_TRUE(x == 7 || y == 7) << "black outside the body is a spike " << Where(x, y);
            }
        }
}

TEST_F(TileSheetTest, ExplodedMineIsTheMineWithRedForSilver)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::string mine = At(Mine, x, y);
            EXPECT_EQ(At(Exploded, x, y), mine == "silver" ? "red" : mine) << Where(x, y);
        }
}

TEST_F(TileSheetTest, WrongFlagIsTheMineUnderATwoPixelRedCross)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::string cross = At(WrongFlag, x, y);
            // Pixels equal to the mine's pass here; the loop over the diagonals below makes sure
            // that the cross is there at all.
            if (cross != At(Mine, x, y)) {
                EXPECT_EQ(cross, "red") << Where(x, y);
                EXPECT_TRUE(In(x, 2, 13) && In(y, 2, 13)) << "cross beyond its corners " << Where(x, y);
            }
        }
    // Both diagonals run from row 2 to row 13, and each row of a diagonal is
    // two pixels: the diagonal pixel and exactly one of its side neighbours.
    for (int y = 2; y <= 13; ++y)
        for (const int x : {y, 15 - y}) {
            EXPECT_EQ(At(WrongFlag, x, y), "red") << Where(x, y);
            // In row 7 the diagonals stand side by side at x 7 and 8. Each is the other's red
            // neighbour, so 6 and 9 must not be red.
            const bool left = At(WrongFlag, x - 1, y) == "red";
            const bool right = At(WrongFlag, x + 1, y) == "red";
            EXPECT_NE(left, right) << "diagonal thickness " << Where(x, y);
        }
}

TEST_F(TileSheetTest, FlagAndQuestionMarkShareTheirRaisedSquare)
{
    for (const Tile tile : {Flag, QuestionMark})
        for (int i = 2; i <= 13; ++i)
            for (int edge = 0; edge < 2; ++edge) {
                // The border is two pixels thick, and i leaves out the corners, where light and
                // dark sides meet. A tile prints as its number, 5 for the flag.
                EXPECT_EQ(At(tile, i, edge), "white") << tile << " top " << Where(i, edge);
                EXPECT_EQ(At(tile, edge, i), "white") << tile << " left " << Where(edge, i);
                EXPECT_EQ(At(tile, i, 15 - edge), "grey") << tile << " bottom " << Where(i, 15 - edge);
                EXPECT_EQ(At(tile, 15 - edge, i), "grey") << tile << " right " << Where(15 - edge, i);
            }
    // Outside the flag's and the question mark's drawing the two are one picture.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (!In(x, 4, 11) || !In(y, 3, 12)) {
                EXPECT_EQ(At(Flag, x, y), At(QuestionMark, x, y)) << Where(x, y);
            }
}

TEST_F(TileSheetTest, FlagHasALeftPointingPennantOnAPoleAndBase)
{
    int redInColumn[16] = {};
    for (int y = 2; y <= 13; ++y)
        for (int x = 2; x <= 13; ++x) {
            const std::string c = At(Flag, x, y);
            const bool pole = x == 8 && In(y, 8, 9);
            const bool base = (y == 10 && In(x, 6, 9)) || (In(y, 11, 12) && In(x, 4, 11));
            // Equality also forbids black anywhere else in the inner square.
            EXPECT_EQ(c == "black", pole || base) << Where(x, y);
            if (c == "red") {
                EXPECT_TRUE(In(x, 4, 8) && In(y, 3, 7)) << "pennant " << Where(x, y);
                ++redInColumn[x];
            }
            EXPECT_TRUE(c == "black" || c == "red" || c == "silver") << c << ' ' << Where(x, y);
        }
    // Pointing left: the pennant narrows from the pole at x 8 to its tip at x 4.
    EXPECT_GT(redInColumn[4], 0);
    // Equal neighbours are allowed, so the slope may go in steps. With the tip not empty, no
    // column up to the pole can be empty either.
    for (int x = 4; x < 8; ++x)
        EXPECT_LE(redInColumn[x], redInColumn[x + 1]) << "column " << x;
}

TEST_F(TileSheetTest, QuestionMarkIsInItsBoxWithTwoPixelStrokesAndADot)
{
    // Each bound starts beyond the opposite end, so the first stroke pixel sets all four, and a
    // missing mark fails the checks at the end.
    int left = 16, right = -1, top = 16, bottom = -1;
    for (int y = 2; y <= 13; ++y)
        for (int x = 2; x <= 13; ++x) {
            const std::string c = At(QuestionMark, x, y);
            const bool dot = In(x, 7, 8) && In(y, 11, 12);
            EXPECT_TRUE(c == "black" || c == "silver") << c << ' ' << Where(x, y);
            if (dot) {
                EXPECT_EQ(c, "black") << "dot " << Where(x, y);
            }
            // The dot is kept out of the bounds; its row 12 would otherwise become the bottom
            // instead of 9.
            if (c != "black" || dot)
                continue;
            EXPECT_TRUE(In(x, 5, 10) && In(y, 3, 9)) << "outside the mark's box " << Where(x, y);
            EXPECT_TRUE(At(QuestionMark, x - 1, y) == "black" || At(QuestionMark, x + 1, y) == "black")
                << "one-pixel stroke " << Where(x, y);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // The strokes must touch all four sides of the box, so a smaller mark fails too.
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 10);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, 9);
}

}  // namespace
