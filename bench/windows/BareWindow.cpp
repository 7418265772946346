// The floor of the start-up measure: a bare Win32 main window of the game's
// first client size (160 x 211), frame and menu, the same two menus and
// items with their F2 accelerator, the program's icon, painted with the
// button face colour; nothing of the game.

#include <windows.h>

namespace {

constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

HMENU menuBar()
{
    HMENU bar = CreateMenu();
    HMENU game = CreatePopupMenu();
    AppendMenuW(game, MF_STRING, 100, L"&Nowa\tF2");
    AppendMenuW(game, MF_STRING | MF_CHECKED, 101, L"&Początkujacy");
    AppendMenuW(game, MF_STRING, 102, L"Ś&redniozaawansowany");
    AppendMenuW(game, MF_STRING, 103, L"&Ekspert");
    AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(game, MF_STRING, 104, L"&Koniec");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), L"&Gra");
    HMENU about = CreatePopupMenu();
    AppendMenuW(about, MF_STRING, 105, L"&Inormacje");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(about), L"&O programie");
    return bar;
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int main()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.hIcon = LoadIconW(wc.hInstance, L"MAINICON");
    wc.lpszClassName = L"Bare";
    RegisterClassExW(&wc);
    RECT r{0, 0, 160, 211};
    AdjustWindowRectExForDpi(&r, Style, TRUE, 0, GetDpiForSystem());
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const HWND window = CreateWindowExW(0, L"Bare", L".:DreloT:.", Style, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                                        (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, nullptr, menuBar(),
                                        wc.hInstance, nullptr);
    ACCEL f2{FVIRTKEY, VK_F2, 100};
    const HACCEL accelerators = CreateAcceleratorTableW(&f2, 1);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorW(window, accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    return 0;
}
