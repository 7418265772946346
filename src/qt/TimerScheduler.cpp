#include "TimerScheduler.h"

void TimerScheduler::Arm(TTimer& timer, std::unique_ptr<QTimer>& qtTimer)
{
    if (!qtTimer) {
        qtTimer = std::make_unique<QTimer>();
        qtTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtTimer.get(), &QTimer::timeout, [&timer] { PeriodEnded(timer); });
    }
    qtTimer->start(static_cast<int>(timer.Interval()));
}

void TimerScheduler::Disarm(std::unique_ptr<QTimer>& qtTimer)
{
    if (qtTimer)
        qtTimer->stop();
}
