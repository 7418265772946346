#include "TimerScheduler.h"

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
    StopAll();
    if (current == this)
        current = nullptr;
}

void TimerScheduler::Arm(TTimer& timer, UINT_PTR& id)
{
    id = SetTimer(nullptr, 0, timer.Interval(), &TimerScheduler::onTimer);
}

void TimerScheduler::Disarm(UINT_PTR& id)
{
    if (id)
        KillTimer(nullptr, id);
    id = 0;
}

void CALLBACK TimerScheduler::onTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    if (!current || id == 0)
        return;
    for (const auto& [timer, slot] : current->timerSlots)
        if (slot == id) {
            PeriodEnded(*timer);
            return;
        }
}
