// DreloT in the browser: the program's entry.

#include "WebHost.h"
#include "window/Program.h"

int main()
{
    // The page keeps them after main returns to it.
    static WebHost host;
    static TApplication application(&host);
    RunProgram();
    return 0;
}
