#pragma once

#include "WindowsApi.h"

#include <oleacc.h>
#include <string>

// Calls into the system DLLs that most runs never need, loaded from the
// system folder on first use rather than at start-up: the program starts
// sooner without them (under Wine, loading both at start-up costs tens of
// milliseconds), and only the about box and its link use them. The
// accessibility libraries wait for the first assistive tool that asks.

// The common controls of version 6 for the dialogs' push buttons, once.
void initCommonControls();

// The desktop's registered handler opens the address, in a normal window
// owned by the given one.
void openWithShell(HWND owner, const std::wstring& address);

// The calls of COM and oleacc that answer an assistive tool. The first one
// joins this thread to a single-threaded apartment, whose calls from other
// processes the thread's message loops then serve.
// The object for WM_GETOBJECT to return, as oleacc hands it over.
LRESULT accessibleResult(WPARAM wParam, IAccessible* object);
// The system's object for a window's client; nullptr if there is none.
IAccessible* standardClientObject(HWND window);
// A BSTR of UTF-8 text, which the caller frees with SysFreeString.
BSTR newBstr(const std::string& utf8);
// Cuts off the clients in other processes that still hold the object.
void disconnectClients(IUnknown* object);
