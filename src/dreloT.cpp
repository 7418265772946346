// DreloT: the program's entry on the Qt desktop.

#include "qt/QtHost.h"
#include "window/Program.h"

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    RunProgram(host);
    return 0;
}
