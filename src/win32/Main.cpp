// DreloT: the program's entry on Windows.

#include "Win32Host.h"
#include "window/Program.h"

int main()
{
    Win32Host host;
    RunProgram(host);
    return 0;
}
