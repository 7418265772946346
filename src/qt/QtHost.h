#pragma once

#include "platform/Application.h"

#include <QApplication>
#include <memory>

class TimerScheduler;

// The desktop side of the game on Qt: owns the QApplication, makes a real
// window for every form and drives the game's timers from the event loop.
class QtHost : public TApplicationHost {
public:
    QtHost(int& argc, char** argv);
    ~QtHost() override;

    void TitleChanged(const std::string& title) override;
    std::unique_ptr<TFormHandle> CreateFormHandle(TForm& form) override;
    void Run(TForm& mainForm) override;
    void Terminate() override;

private:
    QApplication app;
    std::unique_ptr<TimerScheduler> scheduler;
};
