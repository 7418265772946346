// Writes the program's icon as the page's icon file, 16 and 32 pixels, the
// same pictures as the Windows program's. Run by the build under Node.

#include "ToolFiles.h"

int main(int argc, char** argv)
{
    if (!HasArguments(argc, argv, 1, "OUTPUT.ico"))
        return 2;
    const auto bytes = ProgramIconFile({{false, 1}, {true, 1}});
    return !bytes.empty() && WriteFile(argv[1], bytes) ? 0 : 1;
}
