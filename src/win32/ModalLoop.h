#pragma once

#include <functional>
#include "WindowsApi.h"

// Runs a shown dialog modally until ended() holds: its owner, when it has
// one, is disabled meanwhile. Keys go through the dialog manager (Enter
// presses the default button); everything else, the game's timers too, is
// dispatched as usual. A quit message ends the loop and is posted again,
// so that the main loop sees it too.
void runModalLoop(HWND dialog, HWND owner, const std::function<bool()>& ended);
