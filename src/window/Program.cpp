#include "Program.h"

#include "AboutBox.h"
#include "MainForm.h"
#include "platform/Application.h"

void RunProgram()
{
    Application->Initialize();
    Application->SetTitle("DreloT");
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->Run();
}
