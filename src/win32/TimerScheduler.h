#pragma once

#include "platform/HostKit.h"

#include "WindowsApi.h"

// Runs the game's timers on the thread's Win32 timers. Windows makes one
// WM_TIMER when a period has passed and the queue is otherwise empty, never
// a backlog, which is how the game's clock expects its ticks; every message
// loop dispatches them, a modal dialog's too. A slot holds the thread
// timer's id, 0 when it has none.
class TimerScheduler final : public THostTimers<UINT_PTR> {
public:
    TimerScheduler();
    ~TimerScheduler() override;

private:
    void Arm(TTimer& timer, UINT_PTR& id) override;
    void Disarm(UINT_PTR& id) override;
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR id, DWORD);
};
