// DreloT: the program's entry.

#include "platform/Application.h"
#include "qt/QtHost.h"
#include "window/Program.h"

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    TApplication application(&host);
    RunProgram();
    return 0;
}
