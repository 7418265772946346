#include "support/GameFixture.h"

#include "board/Faces.h"
#include "resources/Sprites.h"

class StatusPanelTest : public GameTest {
protected:
    // What the first press of a game does to the clock.
    static void StartClock()
    {
        Board->running = 1;
        Form1->Timer1->SetEnabled(true);
    }
};

TEST_F(StatusPanelTest, StartUpShowsTheBeginnerCountersAndTheSmile)
{
    EXPECT_EQ(Number(*Form1->Image1, 3), "010");
    EXPECT_EQ(Number(*Form1->Image2, 4), "0000");
    EXPECT_EQ(Face(), FaceSmile);
    EXPECT_EQ(Form1->Image1->Picture().Width(), 42);
    EXPECT_EQ(Form1->Image2->Picture().Width(), 60);
    // The clock's right four pixel columns are never drawn into.
    for (int y = 0; y < 19; ++y)
        for (int x = 56; x < 60; ++x)
            ASSERT_EQ(Form1->Image2->Picture().Pixel(x, y), clWhite);
}

TEST_F(StatusPanelTest, DrawNumberPadsWithZerosAndLetsLongNumbersRunOn)
{
    struct Case {
        int value, digits;
        const char* shown;
    };
    const Case cases[] = {{0, 3, "000"}, {7, 3, "007"}, {40, 3, "040"}, {99, 3, "099"},
                          {123, 3, "123"}, {5, 4, "0005"}, {9999, 4, "9999"}};
    for (const Case& c : cases) {
        TImage image(nullptr);
        image.SetBounds(0, 0, 70, 19);
        Form1->DrawNumber(c.value, c.digits, image.Canvas());
        EXPECT_EQ(Number(image, c.digits), c.shown) << c.value;
    }
    // A number longer than its field runs past it to the right.
    TImage wide(nullptr);
    wide.SetBounds(0, 0, 70, 19);
    Form1->DrawNumber(10000, 4, wide.Canvas());
    EXPECT_EQ(Number(wide, 5), "10000");
}

// The clock in a started game: the first press sets running and switches the
// timer on; ticks then come every 1000 ms.
TEST_F(StatusPanelTest, TheClockCountsEachTickAndStopsOnTheTickAfterRunningEnds)
{
    StartClock();
    clock.Idle(999);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0000");
    clock.Idle(1);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0001");
    clock.Idle(2000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0003");

    Board->running = 0;  // as a loss leaves it
    clock.Idle(1000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0004");
    EXPECT_FALSE(Form1->Timer1->Enabled());
    clock.Idle(5000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0004");
}

TEST_F(StatusPanelTest, SwitchingOnARunningTimerKeepsItsPeriod)
{
    StartClock();
    clock.Idle(600);
    Form1->Timer1->SetEnabled(true);  // a second press
    clock.Idle(400);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0001");
}

TEST_F(StatusPanelTest, TicksThatFallDueWhileBusyCountOnce)
{
    StartClock();
    clock.Busy(3500);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0001");
    clock.Idle(1000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0002");
}

TEST_F(StatusPanelTest, ANewGameStopsTheClockAtOnce)
{
    StartClock();
    clock.Idle(2500);
    Form1->Nowa1Click(nullptr);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0000");
    EXPECT_FALSE(Form1->Timer1->Enabled());
    clock.Idle(3000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0000");

    // The new game's first press starts a fresh full period.
    StartClock();
    clock.Idle(999);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0000");
    clock.Idle(1);
    EXPECT_EQ(Number(*Form1->Image2, 4), "0001");
}

// At 9999 the clock holds, and its timer goes off rather than wake the
// program every second to draw the same picture.
TEST_F(StatusPanelTest, TheClockStopsAtItsLargestNumberAndTicksNoMore)
{
    Board->seconds = 9997;
    StartClock();
    clock.Idle(1000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "9998");
    EXPECT_TRUE(clock.Running(*Form1->Timer1));
    clock.Idle(1000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "9999");
    EXPECT_FALSE(clock.Running(*Form1->Timer1));
    EXPECT_EQ(Board->running, 1);  // the game goes on; only the clock holds

    // A press wakes it for one tick, which draws 9999 again and stops it.
    PressAt(TMouseButton::mbRight, 3, 3);
    ASSERT_TRUE(clock.Running(*Form1->Timer1));
    clock.Idle(1000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "9999");
    EXPECT_FALSE(clock.Running(*Form1->Timer1));
    EXPECT_EQ(Board->seconds, 9999);
    for (int y = 0; y < 19; ++y)
        for (int x = 56; x < 60; ++x)
            ASSERT_EQ(Form1->Image2->Picture().Pixel(x, y), clWhite);
}

// A loss just before 9999 still takes its one last step, to 9999.
TEST_F(StatusPanelTest, ALossAt9998StopsTheClockAt9999)
{
    SetBoard(0, {"*........."});
    Board->seconds = 9998;
    PressAt(TMouseButton::mbLeft, 0, 0);
    ASSERT_EQ(Board->gameOver, 1);
    clock.Idle(1000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "9999");
    EXPECT_FALSE(clock.Running(*Form1->Timer1));
    clock.Idle(3000);
    EXPECT_EQ(Number(*Form1->Image2, 4), "9999");
}

TEST_F(StatusPanelTest, TheClockAndTheFaceFollowTheWidthOfEachLevel)
{
    struct Case {
        void (TForm1::*choose)(TObject*);
        int width, clockLeft, faceLeft;
    };
    const Case cases[] = {{&TForm1::Ekspert1Click, 480, 416, 223},
                          {&TForm1::redniozaawansowany1Click, 256, 192, 111},
                          {&TForm1::Pocztkujacy1Click, 160, 96, 63}};
    for (const Case& c : cases) {
        (Form1->*c.choose)(nullptr);
        EXPECT_EQ(Form1->Panel1->Width(), c.width);
        EXPECT_EQ(Form1->Image2->Left(), c.clockLeft);
        EXPECT_EQ(Form1->Image4->Left(), c.faceLeft);
        EXPECT_EQ(Form1->Image1->Left(), 10);
    }
}

// The panel as it appears in the window: a 4-pixel raised bevel outside, a
// 4-pixel lowered bevel inside, button face within, and its pictures placed.
TEST_F(StatusPanelTest, ThePanelShowsItsTwoBevelsAndItsPictures)
{
    const TBitmap& client = Form1->ClientPicture();
    const int w = 160;
    const int h = PanelHeight;
    struct Probe {
        int x, y;
        TColor colour;
    };
    const Probe probes[] = {
        {20, 0, clBtnHighlight},      {0, 25, clBtnHighlight},  {3, 25, clBtnHighlight},  // outer top, left
        {w - 1, 25, clBtnShadow},     {w - 4, 25, clBtnShadow}, {80, h - 1, clBtnShadow},  // outer right, bottom
        {0, h - 1, clBtnShadow},      {w - 1, 0, clBtnShadow},                               // dark corners
        {20, 4, clBtnShadow},         {4, 25, clBtnShadow},     {7, 25, clBtnShadow},      // inner top, left
        {w - 5, 25, clBtnHighlight},  {w - 8, 25, clBtnHighlight}, {80, h - 5, clBtnHighlight},
        {8, 25, clBtnFace},           {80, 40, clBtnFace},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(client.Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

    EXPECT_EQ(client.Copy(TRect{10, 16, 42, 19}), Form1->Image1->Picture());
    EXPECT_EQ(client.Copy(TRect{96, 16, 60, 19}), Form1->Image2->Picture());
    EXPECT_EQ(client.Copy(TRect{63, 16, 17, 17}), FaceSheet().Copy(TRect{FaceSmile, 0, 17, 17}));
    EXPECT_EQ(client.Copy(TRect{0, h, 160, 160}), Board->Picture());
}
