#pragma once

#include "platform/HostKit.h"

// A game timer's period on the page's clock.
struct TimerPeriod {
    long timeout = 0;
    double due = 0;  // ms on the page's clock
    bool armed = false;
};

// Runs the game's timers on browser timers. Periods are counted from when a
// timer was switched on; a late timer (a busy page, a tab in the background)
// gives one tick for all the periods it missed, as the game's clock expects,
// and the next period is counted from that tick. A tick never comes early.
class TimerScheduler final : public THostTimers<TimerPeriod> {
private:
    void Arm(TTimer& timer, TimerPeriod& period) override;
    void Disarm(TimerPeriod& period) override;
    static void onTimeout(void* timer);
    void schedule(TTimer& timer, TimerPeriod& period, double now);
};
