#pragma once

#include "platform/Timer.h"

#include <map>

// Runs the game's timers on browser timers. Periods are counted from when a
// timer was switched on; a late timer (a busy page, a tab in the background)
// gives one tick for all the periods it missed, as the game's clock expects,
// and the next period is counted from that tick. A tick never comes early.
class TimerScheduler : public TTimerScheduler {
public:
    void Start(TTimer& timer) override;
    void Stop(TTimer& timer) override;
    void stopAll();

private:
    struct Period {
        long timeout = 0;
        double due = 0;  // ms on the page's clock
    };
    static void onTimeout(void* timer);
    void schedule(TTimer& timer, Period& period, double now);

    std::map<TTimer*, Period> periods;
};
