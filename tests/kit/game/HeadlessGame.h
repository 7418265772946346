#pragma once

#include "ManualScheduler.h"
#include "platform/Application.h"
#include "window/AboutBox.h"
#include "window/MainWindow.h"
#include "window/Program.h"

// The game started the way the program starts it, without a display: the
// application object and its windows, the clock's timer turned by hand.
// The tests, the fuzzer and the benchmarks all start it so.
class THeadlessGame {
public:
    THeadlessGame() : windows(CreateProgramWindows(application)) {}
    THeadlessGame(const THeadlessGame&) = delete;
    THeadlessGame& operator=(const THeadlessGame&) = delete;

    TMainWindow& Window() const { return *windows.main; }
    TAboutBox& AboutBox() const { return *windows.about; }
    // The game in play, until "Koniec" ends it.
    const TGame& Game() const { return *windows.main->Game(); }

    TManualScheduler clock;
    TApplication application;

private:
    TProgramWindows windows;
};
