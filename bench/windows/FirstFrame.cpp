// Linked into a Win32 program, ends it right after the first paint of one of
// its top-level windows, so that start-up can be timed as a whole process:
// from exec to exit, first frame and teardown included.

#include <windows.h>

namespace {

HHOOK hook = nullptr;

// Sees each message that the thread's loop takes. The quit is posted while
// the first WM_PAINT is on its way to its window: the loop dispatches that
// paint, then finds the quit.
LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_PAINT && !GetParent(message->hwnd)) {
        PostQuitMessage(0);
        UnhookWindowsHookEx(hook);
        hook = nullptr;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

// Before main: the program makes its first window after this.
const bool installed = [] {
    hook = SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, GetCurrentThreadId());
    return hook != nullptr;
}();

}  // namespace
