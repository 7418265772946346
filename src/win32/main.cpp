// DreloT: the program's entry on Windows.

#include "Win32Host.h"
#include "platform/Application.h"
#include "window/Program.h"

int main()
{
    Win32Host host;
    TApplication application(&host);
    RunProgram();
    return 0;
}
