#pragma once

#include "platform/Form.h"
#include "platform/Keys.h"
#include "platform/Scale.h"

#include <optional>

#include "WindowsApi.h"

namespace Input {

// Hands a mouse button message on a form's client area to the form, in the
// game's pixels at the window's scale. A left press captures the pointer, so
// that the left release comes back here even outside the window; the left
// release lets it go. Returns false for any other message.
bool deliverPointer(TForm& form, HWND window, UINT message, LPARAM lParam, TScreenScale screen);

// Shows the cursor that the control under the pointer asks for, when a
// WM_SETCURSOR is about the form's own client area. Returns false otherwise.
bool showCursor(const TForm& form, HWND window, WPARAM wParam, LPARAM lParam, TScreenScale screen);

// The board's key that a key message types: WM_KEYDOWN of the arrows, Home,
// End, Page Up and Down, Enter, Space and M (without Ctrl), with Ctrl and
// the keyboard's repeat; WM_CONTEXTMENU from the keyboard (the context-menu
// key) and WM_SYSKEYDOWN of Shift+F10. Nothing for any other message or key.
std::optional<TKeyPress> keyPress(UINT message, WPARAM wParam, LPARAM lParam);

// Hands the board's key that the message types to the form. Returns false
// when the message types none or the form does not use it: the message then
// goes on to the system, and the menus' keys behave as they always have.
bool deliverKey(TForm& form, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace Input
