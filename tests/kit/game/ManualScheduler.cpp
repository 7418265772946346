#include "ManualScheduler.h"

#include <limits>

void TManualScheduler::Idle(long ms)
{
    const long end = now + ms;
    for (;;) {
        TTimer* next = nullptr;
        long when = std::numeric_limits<long>::max();
        for (auto& [timer, at] : due)
            if (at <= end && at < when) {
                next = timer;
                when = at;
            }
        if (!next)
            break;
        now = when;
        due[next] = when + next->Interval();
        next->Tick();  // may stop the timer, which removes it from due
    }
    now = end;
}

void TManualScheduler::Busy(long ms)
{
    now += ms;
    std::map<TTimer*, long> snapshot = due;
    for (auto& [timer, at] : snapshot) {
        if (at > now || !due.count(timer))
            continue;
        long next = at + timer->Interval();
        if (next < now)
            next = now + timer->Interval();
        due[timer] = next;
        timer->Tick();
    }
}
