#pragma once

#include "PageDescription.h"
#include "TimerScheduler.h"
#include "platform/HostKit.h"

#include <memory>

// The game in a web page: one page element per form, the game's timers on
// the browser's, and the page's pointer events handed to the forms. The
// page is the event loop: Run returns to it and the game lives on.
class WebHost final : public THostKit<TimerScheduler> {
public:
    WebHost();

    void TitleChanged(const std::string& title) override;

private:
    std::unique_ptr<TFormHandle> MakeWindow(TForm& form) override;
    void RunEvents(TForm& mainForm) override;
    void EndEvents() override;

    int windows = 0;
    std::unique_ptr<PageDescription> description;
};
