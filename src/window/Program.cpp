#include "Program.h"

#include "AboutBox.h"
#include "MainWindow.h"
#include "platform/Application.h"

TProgramWindows CreateProgramWindows(TApplication& application)
{
    application.SetTitle("DreloT");
    TProgramWindows windows;
    application.CreateForm(windows.main);
    application.CreateForm(windows.about);
    windows.main->SetAboutBox(windows.about);
    return windows;
}

void RunProgram()
{
    CreateProgramWindows(*Application);
    Application->Run();
}
