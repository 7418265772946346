#pragma once

#include "TimerScheduler.h"
#include "platform/Application.h"

// The game in a web page: one page element per form, the game's timers on
// the browser's, and the page's pointer events handed to the forms. The
// page is the event loop: Run returns to it and the game lives on.
class WebHost : public TApplicationHost {
public:
    WebHost();
    ~WebHost() override;

    void TitleChanged(const std::string& title) override;
    std::unique_ptr<TFormHandle> CreateFormHandle(TForm& form) override;
    void Run(TForm& mainForm) override;
    void Terminate() override;

private:
    TimerScheduler scheduler;
    int windows = 0;
};
