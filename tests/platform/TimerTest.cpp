#include "game/ManualScheduler.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

// Switching on a timer that is already on is what every press of a started
// game does to the clock's timer: its period must go on, or the clock would
// lag behind by the time between presses.
TEST(TimerTest, SwitchingOnARunningTimerKeepsItsPeriodAndAStoppedOneStartsAfresh)
{
    struct Case {
        const char* when;
        bool offFirst;  // switched off before it is switched on again
        long toTick;    // ms from switching it on again to its next tick
    };
    const Case cases[] = {{"while it runs", false, 400}, {"after it was switched off", true, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        TManualScheduler clock;
        TTimer timer(nullptr);
        int ticks = 0;
        timer.OnTimer = [&ticks] { ++ticks; };
        timer.SetEnabled(true);
        clock.Idle(600);
        if (c.offFirst)
            timer.SetEnabled(false);
        timer.SetEnabled(true);
        clock.Idle(c.toTick - 1);
        EXPECT_EQ(ticks, 0);
        clock.Idle(1);
        EXPECT_EQ(ticks, 1);
    }
}
