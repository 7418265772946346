// Linked into a Win32 program, ends it right after the first paint of one of
// its top-level windows, so that start-up can be timed as a whole process:
// from exec to the first frame. The process ends once its loop comes back
// for the next message after that paint, without tearing its windows down:
// with no window manager on the X server, Wine waits two seconds for one
// whenever a window goes, which would swamp the figures.

#include <windows.h>

namespace {

HHOOK taken = nullptr;
HHOOK sent = nullptr;
bool painted = false;

void firstPaint(const MSG& message)
{
    if (painted || message.message != WM_PAINT || GetParent(message.hwnd))
        return;
    painted = true;
    PostQuitMessage(0);
}

// A WM_PAINT that the loop takes from the queue: the quit is posted while
// it is on its way to its window, so the loop dispatches it, then takes the
// quit, and the process ends there.
LRESULT CALLBACK onTaken(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && painted && message->message == WM_QUIT)
        ExitProcess(0);
    if (code == HC_ACTION && wParam == PM_REMOVE)
        firstPaint(*message);
    return CallNextHookEx(taken, code, wParam, lParam);
}

// A WM_PAINT sent at once (UpdateWindow), seen once its window painted.
LRESULT CALLBACK onSent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const auto* s = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        firstPaint(MSG{s->hwnd, s->message, s->wParam, s->lParam, 0, {}});
    }
    return CallNextHookEx(sent, code, wParam, lParam);
}

// Before main: the program makes its first window after this.
const bool installed = [] {
    taken = SetWindowsHookExW(WH_GETMESSAGE, onTaken, nullptr, GetCurrentThreadId());
    sent = SetWindowsHookExW(WH_CALLWNDPROCRET, onSent, nullptr, GetCurrentThreadId());
    return taken && sent;
}();

}  // namespace
