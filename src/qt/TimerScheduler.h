#pragma once

#include "platform/HostKit.h"

#include <QTimer>
#include <memory>

// Runs the game's timers on Qt timers. A Qt timer that falls behind while
// the event loop is busy fires once, not once for every missed period,
// which is how the game's clock expects its ticks.
class TimerScheduler final : public THostTimers<std::unique_ptr<QTimer>> {
private:
    void Arm(TTimer& timer, std::unique_ptr<QTimer>& qtTimer) override;
    void Disarm(std::unique_ptr<QTimer>& qtTimer) override;
};
