#include "TimerScheduler.h"

#include "platform/Application.h"

void TimerScheduler::Start(TTimer& timer)
{
    auto& qtTimer = timers[&timer];
    if (!qtTimer) {
        qtTimer = std::make_unique<QTimer>();
        qtTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtTimer.get(), &QTimer::timeout, [&timer] {
            if (!Application || !Application->Terminated())
                timer.Tick();
        });
    }
    qtTimer->start(static_cast<int>(timer.Interval()));
}

void TimerScheduler::Stop(TTimer& timer)
{
    // Stopped, not deleted: this may run inside the timer's own tick.
    if (auto it = timers.find(&timer); it != timers.end())
        it->second->stop();
}

void TimerScheduler::stopAll()
{
    for (auto& [timer, qtTimer] : timers)
        qtTimer->stop();
}
