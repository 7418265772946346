#pragma once

// windows.h defines RGB and VK_F1 to VK_F12 as macros, names that the
// game's headers declare too; those headers are read first, and every file
// of the host takes windows.h from here.
#include "platform/Color.h"
#include "platform/Menu.h"

#include <windows.h>
