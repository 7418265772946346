#pragma once

#include "platform/Form.h"

#include "WindowsApi.h"

// Hands a mouse button message on a form's client area to the form, in the
// game's pixels. A left press captures the pointer, so that the left release
// comes back here even outside the window; the left release lets it go.
// Returns false for any other message.
bool deliverPointer(TForm& form, HWND window, UINT message, WPARAM wParam, LPARAM lParam, int scale);
