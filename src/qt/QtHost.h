#pragma once

#include "TimerScheduler.h"
#include "platform/HostKit.h"

#include <QApplication>

// The QApplication, made before the host kit and gone after it: the kit's
// Qt timers are made and removed while it lives.
class QtDesktop {
protected:
    QtDesktop(int& argc, char** argv);
    QApplication app;
};

// The desktop side of the game on Qt: owns the QApplication, makes a real
// window for every form and drives the game's timers from the event loop.
class QtHost final : private QtDesktop, public THostKit<TimerScheduler> {
public:
    QtHost(int& argc, char** argv);

    void TitleChanged(const std::string& title) override;

private:
    std::unique_ptr<TFormHandle> MakeWindow(TForm& form) override;
    void RunEvents(TForm& mainForm) override;
    void EndEvents() override;
};
