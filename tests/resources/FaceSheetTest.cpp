#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Size = 17;
constexpr int Middle = 8;
// Side by side in the sheet.
constexpr int SmileX = 0, OhX = Size, SadX = 2 * Size;

// The faces are drawn in four of the system's colours: yellow, black, the
// silver ground and olive.

struct TPoint {
    int x;
    int y;
};

// One face, read in its own coordinates.
class TFace {
public:
    TFace(const TBitmap& sheet, int left) : picture(sheet.Copy(TRect{left, 0, Size, Size})) {}

    TColor At(int x, int y) const { return picture.Pixel(x, y); }

    // The black pixels drawn on the face (eyes and mouth), leaving out the
    // outline: those that touch neither the silver ground nor the cell's edge.
    std::vector<TPoint> Features(int fromY, int toY) const
    {
        std::vector<TPoint> found;
        for (int y = fromY; y <= toY; ++y)
            for (int x = 0; x < Size; ++x)
                if (At(x, y) == clBlack && !OnOutline(x, y))
                    found.push_back({x, y});
        return found;
    }

private:
    bool OnOutline(int x, int y) const
    {
        if (x == 0 || y == 0 || x == Size - 1 || y == Size - 1)
            return true;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == clSilver)
                    return true;
        return false;
    }

    TBitmap picture;
};

// The topmost feature pixel in a column, or -1.
int TopIn(const std::vector<TPoint>& pixels, int x)
{
    int top = -1;
    for (TPoint p : pixels)
        if (p.x == x && (top < 0 || p.y < top))
            top = p.y;
    return top;
}

std::vector<TPoint> Within(const std::vector<TPoint>& pixels, int fromX, int toX)
{
    std::vector<TPoint> kept;
    for (TPoint p : pixels)
        if (p.x >= fromX && p.x <= toX)
            kept.push_back(p);
    return kept;
}

TRect BoundsOf(const std::vector<TPoint>& pixels)
{
    int l = Size, t = Size, r = -1, b = -1;
    for (TPoint p : pixels) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return TRect{l, t, r - l + 1, b - t + 1};
}

class FaceSheetTest : public ::testing::Test {
protected:
    TBitmap sheet = FaceSheet();
};

TEST_F(FaceSheetTest, IsThreeFacesOf17By17)
{
    EXPECT_EQ(sheet.Width(), 3 * Size);
    EXPECT_EQ(sheet.Height(), Size);
}

// Shared by all three: a round yellow face filling the cell, a one-pixel
// black outline, silver in the corners, and nothing but the face's colours.
TEST_F(FaceSheetTest, EveryFaceIsARoundYellowDiscWithABlackOutline)
{
    for (int left : {SmileX, OhX, SadX}) {
        SCOPED_TRACE(::testing::Message() << "face at x " << left);
        const TFace face(sheet, left);

        for (TPoint corner : {TPoint{0, 0}, TPoint{Size - 1, 0}, TPoint{0, Size - 1}, TPoint{Size - 1, Size - 1}})
            EXPECT_EQ(face.At(corner.x, corner.y), clSilver);
        EXPECT_EQ(face.At(Middle, Middle), clYellow);

        // It reaches every edge of the cell, through an outline one pixel thick.
        EXPECT_EQ(face.At(0, Middle), clBlack);
        EXPECT_EQ(face.At(1, Middle), clYellow);
        EXPECT_EQ(face.At(Size - 1, Middle), clBlack);
        EXPECT_EQ(face.At(Size - 2, Middle), clYellow);
        EXPECT_EQ(face.At(Middle, 0), clBlack);
        EXPECT_EQ(face.At(Middle, 1), clYellow);
        EXPECT_EQ(face.At(Middle, Size - 1), clBlack);
        EXPECT_EQ(face.At(Middle, Size - 2), clYellow);

        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const TColor c = face.At(x, y);
                EXPECT_TRUE(c == clYellow || c == clBlack || c == clSilver || c == clOlive) << "at " << x << "," << y;
                // The outline is closed: yellow never meets the ground.
                if (c != clYellow)
                    continue;
                for (TPoint n : {TPoint{x - 1, y}, TPoint{x + 1, y}, TPoint{x, y - 1}, TPoint{x, y + 1}}) {
                    if (n.x >= 0 && n.y >= 0 && n.x < Size && n.y < Size) {
                        EXPECT_NE(face.At(n.x, n.y), clSilver) << "yellow at " << x << "," << y;
                    }
                }
            }
    }
}

TEST_F(FaceSheetTest, SmileHasTwoSquareEyes)
{
    const std::vector<TPoint> eyes = TFace(sheet, SmileX).Features(0, Middle - 1);
    for (const std::vector<TPoint>& eye : {Within(eyes, 0, Middle - 1), Within(eyes, Middle + 1, Size - 1)}) {
        EXPECT_EQ(eye.size(), 4u);
        const TRect box = BoundsOf(eye);
        EXPECT_EQ(box.width, 2);
        EXPECT_EQ(box.height, 2);
    }
    EXPECT_TRUE(Within(eyes, Middle, Middle).empty());
}

TEST_F(FaceSheetTest, OhAndSadHavePlusShapedEyesWithOliveCorners)
{
    for (int left : {OhX, SadX}) {
        SCOPED_TRACE(::testing::Message() << "face at x " << left);
        const TFace face(sheet, left);
        const std::vector<TPoint> eyes = face.Features(0, Middle - 1);
        for (const std::vector<TPoint>& eye : {Within(eyes, 0, Middle - 1), Within(eyes, Middle + 1, Size - 1)}) {
            ASSERT_EQ(eye.size(), 5u);
            const TRect box = BoundsOf(eye);
            ASSERT_EQ(box.width, 3);
            ASSERT_EQ(box.height, 3);
            const int cx = box.left + 1;
            const int cy = box.top + 1;
            for (TPoint arm : {TPoint{0, 0}, TPoint{-1, 0}, TPoint{1, 0}, TPoint{0, -1}, TPoint{0, 1}})
                EXPECT_EQ(face.At(cx + arm.x, cy + arm.y), clBlack);
            for (TPoint corner : {TPoint{-1, -1}, TPoint{1, -1}, TPoint{-1, 1}, TPoint{1, 1}})
                EXPECT_EQ(face.At(cx + corner.x, cy + corner.y), clOlive);
        }
    }
}

// A smile's arc opens upwards: its ends sit higher than its middle. A frown
// is the other way round.
TEST_F(FaceSheetTest, SmileCurvesUpAndSadCurvesDown)
{
    struct TCase {
        int left;
        bool endsHigher;
    };
    for (TCase c : {TCase{SmileX, true}, TCase{SadX, false}}) {
        SCOPED_TRACE(::testing::Message() << "face at x " << c.left);
        const std::vector<TPoint> mouth = TFace(sheet, c.left).Features(Middle + 1, Size - 1);
        ASSERT_FALSE(mouth.empty());
        const TRect box = BoundsOf(mouth);
        EXPECT_GE(box.width, 7) << "the mouth runs across the face";

        const int middle = TopIn(mouth, Middle);
        const int leftEnd = TopIn(mouth, box.left);
        const int rightEnd = TopIn(mouth, box.Right() - 1);
        ASSERT_GE(middle, 0);
        if (c.endsHigher) {
            EXPECT_LT(leftEnd, middle);
            EXPECT_LT(rightEnd, middle);
        } else {
            EXPECT_GT(leftEnd, middle);
            EXPECT_GT(rightEnd, middle);
        }
    }
}

// The open mouth is a closed black ring below the middle: filling from its
// centre stays inside the ring and finds only yellow.
TEST_F(FaceSheetTest, OhMouthIsARingWithYellowInside)
{
    const TFace face(sheet, OhX);
    const std::vector<TPoint> mouth = face.Features(Middle + 1, Size - 1);
    ASSERT_FALSE(mouth.empty());
    const TRect ring = BoundsOf(mouth);
    EXPECT_LE(ring.width, 7) << "a small ring";

    std::vector<TPoint> todo{{ring.left + ring.width / 2, ring.top + ring.height / 2}};
    std::vector<bool> seen(Size * Size, false);
    int inside = 0;
    while (!todo.empty()) {
        const TPoint p = todo.back();
        todo.pop_back();
        if (seen[p.y * Size + p.x] || face.At(p.x, p.y) == clBlack)
            continue;
        seen[p.y * Size + p.x] = true;
        ++inside;
        ASSERT_TRUE(p.x > ring.left && p.x < ring.Right() - 1 && p.y > ring.top && p.y < ring.Bottom() - 1)
            << "the ring is open at " << p.x << "," << p.y;
        EXPECT_EQ(face.At(p.x, p.y), clYellow);
        todo.push_back({p.x - 1, p.y});
        todo.push_back({p.x + 1, p.y});
        todo.push_back({p.x, p.y - 1});
        todo.push_back({p.x, p.y + 1});
    }
    EXPECT_GT(inside, 0);
}

}  // namespace
