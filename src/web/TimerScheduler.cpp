#include "TimerScheduler.h"

#include "platform/Application.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

namespace {
TimerScheduler* running = nullptr;
}

void TimerScheduler::Start(TTimer& timer)
{
    running = this;
    Stop(timer);
    Period& period = periods[&timer];
    period.due = emscripten_get_now();
    schedule(timer, period, period.due);
}

void TimerScheduler::Stop(TTimer& timer)
{
    if (auto it = periods.find(&timer); it != periods.end()) {
        emscripten_clear_timeout(it->second.timeout);
        periods.erase(it);
    }
}

void TimerScheduler::stopAll()
{
    for (auto& [timer, period] : periods)
        emscripten_clear_timeout(period.timeout);
    periods.clear();
}

void TimerScheduler::schedule(TTimer& timer, Period& period, double now)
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
    const auto it = running->periods.find(&timer);
    if (it == running->periods.end())
        return;
    const double now = emscripten_get_now();
    // A timer may fire a little before its due time by the page's clock;
    // it waits for the rest rather than tick early.
    if (now < it->second.due) {
        it->second.timeout = emscripten_set_timeout(&TimerScheduler::onTimeout, it->second.due - now, &timer);
        return;
    }
    // The next period is counted before the tick, which may stop the timer.
    running->schedule(timer, it->second, now);
    if (!Application || !Application->Terminated())
        timer.Tick();
}
