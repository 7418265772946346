#include "TimerScheduler.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

namespace {
TimerScheduler* running = nullptr;
}

void TimerScheduler::Arm(TTimer& timer, TimerPeriod& period)
{
    running = this;
    period.armed = true;
    period.due = emscripten_get_now();
    schedule(timer, period, period.due);
}

void TimerScheduler::Disarm(TimerPeriod& period)
{
    if (period.armed)
        emscripten_clear_timeout(period.timeout);
    period.armed = false;
}

void TimerScheduler::schedule(TTimer& timer, TimerPeriod& period, double now)
{
    period.due += timer.Interval();
    // Missed periods fold into the tick that is late; the next one is a
    // whole period away.
    if (period.due <= now)
        period.due = now + timer.Interval();
    period.timeout = emscripten_set_timeout(&TimerScheduler::onTimeout, period.due - now, &timer);
}

void TimerScheduler::onTimeout(void* data)
{
    auto& timer = *static_cast<TTimer*>(data);
    const auto it = running->timerSlots.find(&timer);
    if (it == running->timerSlots.end() || !it->second.armed)
        return;
    TimerPeriod& period = it->second;
    const double now = emscripten_get_now();
    // A timer may fire a little before its due time by the page's clock;
    // it waits for the rest rather than tick early.
    if (now < period.due) {
        period.timeout = emscripten_set_timeout(&TimerScheduler::onTimeout, period.due - now, &timer);
        return;
    }
    // The next period is counted before the tick, which may stop the timer.
    running->schedule(timer, period, now);
    PeriodEnded(timer);
}
