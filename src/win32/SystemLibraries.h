#pragma once

#include "WindowsApi.h"

#include <string>

// Calls into the system DLLs that most runs never need, loaded from the
// system folder on first use rather than at start-up: the program starts
// sooner without them (under Wine, loading both at start-up costs tens of
// milliseconds), and only the about box and its link use them.

// The common controls of version 6 for the dialogs' push buttons, once.
void initCommonControls();

// The desktop's registered handler opens the address, in a normal window
// owned by the given one.
void openWithShell(HWND owner, const std::wstring& address);
