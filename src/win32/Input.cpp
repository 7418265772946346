#include "Input.h"

#include "platform/Form.h"

#include <optional>
#include <windowsx.h>

namespace {

struct ButtonMessage {
    TMouseButton button;
    bool press;
    bool doubleClick;
};

// A double click, where a window class asks for them, is one more press.
std::optional<ButtonMessage> buttonMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        return ButtonMessage{TMouseButton::mbLeft, true, false};
    case WM_LBUTTONDBLCLK:
        return ButtonMessage{TMouseButton::mbLeft, true, true};
    case WM_LBUTTONUP:
        return ButtonMessage{TMouseButton::mbLeft, false, false};
    case WM_RBUTTONDOWN:
        return ButtonMessage{TMouseButton::mbRight, true, false};
    case WM_RBUTTONDBLCLK:
        return ButtonMessage{TMouseButton::mbRight, true, true};
    case WM_RBUTTONUP:
        return ButtonMessage{TMouseButton::mbRight, false, false};
    case WM_MBUTTONDOWN:
        return ButtonMessage{TMouseButton::mbMiddle, true, false};
    case WM_MBUTTONDBLCLK:
        return ButtonMessage{TMouseButton::mbMiddle, true, true};
    case WM_MBUTTONUP:
        return ButtonMessage{TMouseButton::mbMiddle, false, false};
    default:
        return std::nullopt;
    }
}

TShiftState shiftState(WPARAM keys, bool doubleClick)
{
    TShiftState shift = doubleClick ? ssDouble : 0;
    if (keys & MK_SHIFT)
        shift |= ssShift;
    if (keys & MK_CONTROL)
        shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    return shift;
}

}  // namespace

namespace Input {

bool deliverPointer(TForm& form, HWND window, UINT message, WPARAM wParam, LPARAM lParam, TScreenScale screen)
{
    const auto event = buttonMessage(message);
    if (!event)
        return false;
    // Signed 16-bit: a captured release left of or above the window is
    // negative, not 65535, and stays outside the picture at every scale.
    const int x = screen.ToGame(GET_X_LPARAM(lParam));
    const int y = screen.ToGame(GET_Y_LPARAM(lParam));
    const TShiftState shift = shiftState(wParam, event->doubleClick);
    if (event->press) {
        if (event->button == TMouseButton::mbLeft)
            SetCapture(window);
        form.MouseDown(event->button, shift, x, y);
    } else {
        form.MouseUp(event->button, shift, x, y);
        if (event->button == TMouseButton::mbLeft && GetCapture() == window)
            ReleaseCapture();
    }
    return true;
}

bool showCursor(const TForm& form, HWND window, WPARAM wParam, LPARAM lParam, TScreenScale screen)
{
    if (LOWORD(lParam) != HTCLIENT || reinterpret_cast<HWND>(wParam) != window)
        return false;
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    const TCursor cursor = form.CursorAt(screen.ToGame(static_cast<int>(p.x)), screen.ToGame(static_cast<int>(p.y)));
    SetCursor(LoadCursorW(nullptr, cursor == TCursor::crHandPoint ? IDC_HAND : IDC_ARROW));
    return true;
}

}  // namespace Input
