// DreloT: the program's entry.

#include "platform/Application.h"
#include "qt/QtHost.h"
#include "window/AboutBox.h"
#include "window/MainForm.h"

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    TApplication application(&host);
    Application->Initialize();
    Application->SetTitle("DreloT");
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->Run();
    return 0;
}
