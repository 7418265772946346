// DreloT: the program's entry on a Linux desktop.

#include "platform/Application.h"
#include "QtHost.h"
#include "window/Program.h"

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    TApplication application(&host);
    RunProgram();
    return 0;
}
