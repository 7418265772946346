#pragma once

#include "platform/Form.h"
#include "platform/Scale.h"

#include "WindowsApi.h"

namespace Input {

// Hands a mouse button message on a form's client area to the form, in the
// game's pixels at the window's scale. A left press captures the pointer, so
// that the left release comes back here even outside the window; the left
// release lets it go. Returns false for any other message.
bool deliverPointer(TForm& form, HWND window, UINT message, WPARAM wParam, LPARAM lParam, TScreenScale screen);

// Shows the cursor that the control under the pointer asks for, when a
// WM_SETCURSOR is about the form's own client area. Returns false otherwise.
bool showCursor(const TForm& form, HWND window, WPARAM wParam, LPARAM lParam, TScreenScale screen);

}  // namespace Input
