#pragma once

#include "platform/Timer.h"

#include <map>

// Time for timers, passed by hand. Idle time delivers every tick that falls
// due, in order; busy time delivers at most one tick per timer at its end,
// as a desktop event loop does after a long handler.
class TManualScheduler : public TTimerScheduler {
public:
    TManualScheduler() { TTimer::SetScheduler(this); }
    ~TManualScheduler() override { TTimer::SetScheduler(nullptr); }

    void Start(TTimer& timer) override { due[&timer] = now + timer.Interval(); }
    void Stop(TTimer& timer) override { due.erase(&timer); }

    void Idle(long ms);
    void Busy(long ms);
    long Now() const { return now; }
    bool Running(const TTimer& timer) const { return due.count(const_cast<TTimer*>(&timer)) != 0; }

private:
    long now = 0;
    std::map<TTimer*, long> due;
};
