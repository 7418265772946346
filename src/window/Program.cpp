#include "Program.h"

#include "AboutBox.h"
#include "MainForm.h"
#include "platform/Application.h"

void RunProgram(TApplicationHost& host)
{
    TApplication application(&host);
    Application->Initialize();
    Application->SetTitle("DreloT");
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->Run();
}
