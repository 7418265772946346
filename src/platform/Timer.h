#pragma once

#include "Component.h"
#include "Control.h"

class TTimer;

// What makes the time pass for timers: the host's event loop, or a test's
// hand. It starts a fresh period when a timer is switched on and calls the
// timer's Tick at the end of every period. A tick that falls due while the
// program is busy waits for it, and several such ticks arrive as one.
class TTimerScheduler {
public:
    virtual ~TTimerScheduler() = default;
    virtual void Start(TTimer& timer) = 0;
    virtual void Stop(TTimer& timer) = 0;
};

class TTimer final : public TComponent {
public:
    explicit TTimer(TComponent* owner) : TComponent(owner) {}
    ~TTimer() override;

    bool Enabled() const { return enabled; }
    // Switching on a timer that is on changes nothing: its period goes on.
    // Switching on one that is off starts a fresh period.
    void SetEnabled(bool on);

    unsigned Interval() const { return interval; }
    void SetInterval(unsigned ms);

    TNotifyEvent OnTimer;

    // The scheduler's call at the end of a period.
    void Tick();

    static void SetScheduler(TTimerScheduler* scheduler);

private:
    bool enabled = false;
    unsigned interval = 1000;
};
