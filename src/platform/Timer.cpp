#include "Timer.h"

#include "Form.h"

namespace {
TTimerScheduler* currentScheduler = nullptr;
}

TTimer::~TTimer()
{
    SetEnabled(false);
}

void TTimer::SetEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    if (!currentScheduler)
        return;
    if (on)
        currentScheduler->Start(*this);
    else
        currentScheduler->Stop(*this);
}

void TTimer::SetInterval(unsigned ms)
{
    if (ms == interval)
        return;
    interval = ms;
    if (enabled && currentScheduler) {
        currentScheduler->Stop(*this);
        currentScheduler->Start(*this);
    }
}

void TTimer::Tick()
{
    if (!enabled || !OnTimer)
        return;
    TInputEvent event;
    OnTimer();
}

void TTimer::SetScheduler(TTimerScheduler* scheduler)
{
    currentScheduler = scheduler;
}

