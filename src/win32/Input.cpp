#include "Input.h"

#include "platform/Form.h"

#include <optional>
#include <windowsx.h>

namespace {

struct ButtonMessage {
    TMouseButton button;
    bool press;
};

// The messages of each button. A double click, where a window class asks for
// them, is one more press.
struct ButtonCodes {
    TMouseButton button;
    UINT press;
    UINT doubleClick;
    UINT release;
};

constexpr ButtonCodes Buttons[] = {
    {TMouseButton::mbLeft, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
    {TMouseButton::mbRight, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
    {TMouseButton::mbMiddle, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
};

std::optional<ButtonMessage> buttonMessage(UINT message)
{
    for (const ButtonCodes& b : Buttons) {
        if (message == b.press || message == b.doubleClick)
            return ButtonMessage{b.button, true};
        if (message == b.release)
            return ButtonMessage{b.button, false};
    }
    return std::nullopt;
}

struct KeyCode {
    WPARAM virtualKey;
    TKey key;
};

constexpr KeyCode Keys[] = {
    {VK_LEFT, TKey::Left},    {VK_RIGHT, TKey::Right},      {VK_UP, TKey::Up},          {VK_DOWN, TKey::Down},
    {VK_HOME, TKey::Home},    {VK_END, TKey::End},          {VK_PRIOR, TKey::PageUp},   {VK_NEXT, TKey::PageDown},
    {VK_RETURN, TKey::Enter}, {VK_SPACE, TKey::Space},      {'M', TKey::Mark},
};

// Bit 30 of a key message's lParam: the key was already down.
constexpr LPARAM RepeatBit = LPARAM{1} << 30;
// WM_CONTEXTMENU's position is (-1, -1) when the keyboard asked for the menu.
bool fromKeyboard(LPARAM lParam)
{
    return GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1;
}

}  // namespace

namespace Input {

std::optional<TKeyPress> keyPress(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CONTEXTMENU)
        return fromKeyboard(lParam) ? std::optional(TKeyPress{TKey::ContextMenu}) : std::nullopt;
    // Taken at the press, before the system sees it: it would make a
    // WM_CONTEXTMENU of it and, at F10's release, go to the menu bar.
    if (message == WM_SYSKEYDOWN && wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0)
        return TKeyPress{TKey::ContextMenu, false, (lParam & RepeatBit) != 0};
    if (message != WM_KEYDOWN)
        return std::nullopt;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    for (const KeyCode& code : Keys)
        if (code.virtualKey == wParam && !(code.key == TKey::Mark && ctrl))
            return TKeyPress{code.key, ctrl, (lParam & RepeatBit) != 0};
    return std::nullopt;
}

bool deliverKey(TForm& form, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto press = keyPress(message, wParam, lParam);
    return press && form.KeyDown(*press);
}

bool deliverPointer(TForm& form, HWND window, UINT message, LPARAM lParam, TScreenScale screen)
{
    const auto event = buttonMessage(message);
    if (!event)
        return false;
    // Signed 16-bit: a captured release left of or above the window is
    // negative, not 65535, and stays outside the picture at every scale.
    const int x = screen.ToGame(GET_X_LPARAM(lParam));
    const int y = screen.ToGame(GET_Y_LPARAM(lParam));
    if (event->press) {
        if (event->button == TMouseButton::mbLeft)
            SetCapture(window);
        form.MouseDown(event->button, x, y);
    } else {
        form.MouseUp(event->button, x, y);
        if (event->button == TMouseButton::mbLeft && GetCapture() == window)
            ReleaseCapture();
    }
    return true;
}

bool showCursor(const TForm& form, HWND window, WPARAM wParam, LPARAM lParam, TScreenScale screen)
{
    // wParam is the window under the pointer, so a child such as a push button keeps its own
    // cursor.
    if (LOWORD(lParam) != HTCLIENT || reinterpret_cast<HWND>(wParam) != window)
        return false;
    // WM_SETCURSOR brings no position, so the pointer's is read and turned from screen to client
    // pixels before scaling.
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    const TCursor cursor = form.CursorAt(screen.ToGame(static_cast<int>(p.x)), screen.ToGame(static_cast<int>(p.y)));
    SetCursor(LoadCursorW(nullptr, cursor == TCursor::crHandPoint ? IDC_HAND : IDC_ARROW));
    return true;
}

}  // namespace Input
