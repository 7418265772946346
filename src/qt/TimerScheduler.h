#pragma once

#include "platform/Timer.h"

#include <QTimer>
#include <map>
#include <memory>

// Runs the game's timers on Qt timers. A Qt timer that falls behind while
// the event loop is busy fires once, not once for every missed period,
// which is how the game's clock expects its ticks.
class TimerScheduler : public TTimerScheduler {
public:
    void Start(TTimer& timer) override;
    void Stop(TTimer& timer) override;
    void stopAll();

private:
    std::map<TTimer*, std::unique_ptr<QTimer>> timers;
};
