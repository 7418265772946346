#pragma once

#include "platform/Application.h"
#include "TimerScheduler.h"

#include "WindowsApi.h"

// The desktop side of the game on Windows: a real window for every form, the
// thread's message loop with the main menu's shortcuts, the game's timers on
// Win32 timers, and the shell for the maker's address.
class Win32Host : public TApplicationHost {
public:
    Win32Host();
    ~Win32Host() override;

    void TitleChanged(const std::string& title) override;
    std::unique_ptr<TFormHandle> CreateFormHandle(TForm& form) override;
    void Run(TForm& mainForm) override;
    void Terminate() override;

private:
    TimerScheduler scheduler;
    HWND mainWindow = nullptr;
};
