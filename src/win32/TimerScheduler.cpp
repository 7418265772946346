#include "TimerScheduler.h"

#include "platform/Application.h"

namespace {

// Thread timers carry only their id; this finds the scheduler that owns it.
TimerScheduler* current = nullptr;

}  // namespace

TimerScheduler::TimerScheduler()
{
    current = this;
}

TimerScheduler::~TimerScheduler()
{
    stopAll();
    if (current == this)
        current = nullptr;
}

void TimerScheduler::Start(TTimer& timer)
{
    Stop(timer);
    if (const UINT_PTR id = SetTimer(nullptr, 0, timer.Interval(), &TimerScheduler::onTimer))
        timers[id] = &timer;
}

void TimerScheduler::Stop(TTimer& timer)
{
    for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->second == &timer) {
            KillTimer(nullptr, it->first);
            timers.erase(it);
            return;
        }
}

void TimerScheduler::stopAll()
{
    for (const auto& [id, timer] : timers)
        KillTimer(nullptr, id);
    timers.clear();
}

void CALLBACK TimerScheduler::onTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    if (!current || (Application && Application->Terminated()))
        return;
    if (auto it = current->timers.find(id); it != current->timers.end())
        it->second->Tick();
}
