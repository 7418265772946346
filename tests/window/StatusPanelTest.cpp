#include "game/GameFixture.h"

#include "resources/Sprites.h"

class StatusPanelTest : public GameTest {
protected:
    // The first press of a game starts the clock; one on the panel, which
    // names no cell, does nothing else.
    void StartClock() { Board().OnMouseDown(TMouseButton::mbMiddle, 5, -20); }
    // The clock run on to a number, tick by tick, as time would take it.
    void RunClockTo(int seconds)
    {
        StartClock();
        clock.Idle(1000L * seconds);
        ASSERT_EQ(Game().Seconds(), seconds);
    }
};

TEST_F(StatusPanelTest, StartUpShowsTheBeginnerCountersAndTheSmile)
{
    EXPECT_EQ(Counter(), "010");
    EXPECT_EQ(ClockShown(), "0000");
    EXPECT_EQ(Face(), TFace::Smile);
    EXPECT_EQ(Panel().Counter().Picture().Width(), 42);
    EXPECT_EQ(Panel().Clock().Picture().Width(), 60);
    // The clock's right four pixel columns are never drawn into.
    for (int y = 0; y < 19; ++y)
        for (int x = 56; x < 60; ++x)
            ASSERT_EQ(Panel().Clock().Picture().Pixel(x, y), clWhite);
}

// Padding is in the table of what the pictures show; a number longer than
// its field runs past it to the right.
TEST_F(StatusPanelTest, DrawNumberLetsLongNumbersRunOn)
{
    TImage wide(nullptr);
    wide.SetBounds(0, 0, 70, 19);
    Panel().DrawNumber(10000, 4, wide.Canvas());
    EXPECT_EQ(Number(wide, 5), "10000");
}

// The clock in a started game: the first press sets running and switches the
// timer on; ticks then come every 1000 ms.
TEST_F(StatusPanelTest, TheClockCountsEachTick)
{
    StartClock();
    ExpectClockAfterIdle({{999, "0000"}, {1, "0001"}, {2000, "0003"}});
}

TEST_F(StatusPanelTest, EveryAcceptedPressSwitchesTheTimerOn)
{
    for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle}) {
        SetBoard(TLevelId::Beginner, {"F"});
        PressAt(b, 0, 0);
        EXPECT_TRUE(Window().Clock().Enabled());
        clock.Idle(1000);
        EXPECT_EQ(ClockShown(), "0001");
        Window().ChooseNewGame();
    }
}

TEST_F(StatusPanelTest, TicksThatFallDueWhileBusyCountOnce)
{
    StartClock();
    clock.Busy(3500);
    EXPECT_EQ(ClockShown(), "0001");
    clock.Idle(1000);
    EXPECT_EQ(ClockShown(), "0002");
}

TEST_F(StatusPanelTest, ANewGameStopsTheClockAtOnce)
{
    StartClock();
    clock.Idle(2500);
    Window().ChooseNewGame();
    EXPECT_EQ(ClockShown(), "0000");
    ExpectClockStoppedAt("0000");

    // The new game's first press starts a fresh full period.
    StartClock();
    ExpectClockAfterIdle({{999, "0000"}, {1, "0001"}});
}

// Its largest number fills the clock's picture as far as it is ever drawn.
TEST_F(StatusPanelTest, TheClocksLargestNumberLeavesItsRightColumnsWhite)
{
    RunClockTo(TGame::ClockMax);
    EXPECT_EQ(ClockShown(), "9999");
    for (int y = 0; y < 19; ++y)
        for (int x = 56; x < 60; ++x)
            ASSERT_EQ(Panel().Clock().Picture().Pixel(x, y), clWhite);
}

TEST_F(StatusPanelTest, TheClockAndTheFaceFollowTheWidthOfEachLevel)
{
    struct Case {
        TLevelId level;
        int width, clockLeft, faceLeft;
    };
    const Case cases[] = {{TLevelId::Expert, 480, 416, 223},
                          {TLevelId::Intermediate, 256, 192, 111},
                          {TLevelId::Beginner, 160, 96, 63}};
    for (const Case& c : cases) {
        Window().ChooseLevel(c.level);
        EXPECT_EQ(Panel().Width(), c.width);
        EXPECT_EQ(Panel().Clock().Left(), c.clockLeft);
        EXPECT_EQ(Panel().Face().Left(), c.faceLeft);
        EXPECT_EQ(Panel().Counter().Left(), 10);
    }
}

// The panel as it appears in the window: a 4-pixel raised bevel outside, a
// 4-pixel lowered bevel inside, button face within, and its pictures placed.
TEST_F(StatusPanelTest, ThePanelShowsItsTwoBevelsAndItsPictures)
{
    const TBitmap& client = Window().ClientPicture();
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

    EXPECT_EQ(client.Copy(TRect{10, 16, 42, 19}), Panel().Counter().Picture());
    EXPECT_EQ(client.Copy(TRect{96, 16, 60, 19}), Panel().Clock().Picture());
    EXPECT_EQ(client.Copy(TRect{63, 16, 17, 17}), FaceSheet().Copy(TRect{static_cast<int>(TFace::Smile) * FaceSize, 0, 17, 17}));
    EXPECT_EQ(client.Copy(TRect{0, h, 160, 160}), Board().Picture());
}
