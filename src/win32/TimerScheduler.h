#pragma once

#include "platform/Timer.h"

#include <map>
#include "WindowsApi.h"

// Runs the game's timers on the thread's Win32 timers. Windows makes one
// WM_TIMER when a period has passed and the queue is otherwise empty, never
// a backlog, which is how the game's clock expects its ticks; every message
// loop dispatches them, a modal dialog's too.
class TimerScheduler : public TTimerScheduler {
public:
    TimerScheduler();
    ~TimerScheduler() override;

    void Start(TTimer& timer) override;
    void Stop(TTimer& timer) override;
    void stopAll();

private:
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR id, DWORD);

    std::map<UINT_PTR, TTimer*> timers;
};
