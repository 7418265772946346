#pragma once

#include "TimerScheduler.h"
#include "platform/HostKit.h"

#include "WindowsApi.h"

// The desktop side of the game on Windows: a real window for every form, the
// thread's message loop with the main menu's shortcuts, the game's timers on
// Win32 timers, and the shell for the maker's address. Windows names the
// task-bar button after the main window's caption, which begins with the
// program's name; nothing else on this desktop shows the application's title.
class Win32Host final : public THostKit<TimerScheduler> {
public:
    Win32Host();

private:
    std::unique_ptr<TFormHandle> MakeWindow(TForm& form) override;
    void RunEvents(TForm& mainForm) override;
    void EndEvents() override;

    HWND mainWindow = nullptr;
};
