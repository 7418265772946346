#pragma once

class TApplication;
class TAboutBox;
class TMainWindow;

// The program's two windows, each owned by the application object.
struct TProgramWindows {
    TMainWindow* main = nullptr;
    TAboutBox* about = nullptr;
};

// Titles the application and makes its windows: the main window first,
// then the about box that its "Inormacje" shows. The same start serves the
// program and every headless run of the game (tests, fuzzer, benchmarks).
TProgramWindows CreateProgramWindows(TApplication& application);

// The program's start, the same on every host: once the host's application
// object exists, make the windows and run until the main window closes (or,
// in a page, hand the events to it).
void RunProgram();
