#include "HostKit.h"

bool ProgramEnded()
{
    return Application && Application->Terminated();
}
