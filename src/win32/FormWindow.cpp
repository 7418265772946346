#include "FormWindow.h"

#include "DialogTemplate.h"
#include "GameAccessible.h"
#include "Input.h"
#include "ModalLoop.h"
#include "WideText.h"
#include "platform/Centring.h"
#include "window/MainWindow.h"

#include <vector>

namespace {

constexpr wchar_t MainClass[] = L"DreloT.Form";
constexpr DWORD MainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

RECT deviceRect(const TRect& r)
{
    return RECT{r.left, r.top, r.left + r.width, r.top + r.height};
}

HICON programIcon(int size)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

void FormWindow::registerMainClass()
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        // No CS_DBLCLKS: a quick second press arrives as a press.
        wc.lpfnWndProc = &FormWindow::windowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        wc.hIcon = programIcon(GetSystemMetrics(SM_CXICON));
        wc.hIconSm = programIcon(GetSystemMetrics(SM_CXSMICON));
        wc.lpszClassName = MainClass;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
}

FormWindow::FormWindow(TForm& form, HWND owner) : form(form), owner(owner)
{
    if (isDialog())
        createDialog();
    else
        createMainWindow();
}

FormWindow::~FormWindow()
{
    releaseAccessible();
    if (window)
        DestroyWindow(window);
}

void FormWindow::createMainWindow()
{
    registerMainClass();
    if (form.Menu)
        menu = std::make_unique<MenuBar>(*form.Menu);
    const DWORD style = form.MinimizeButton ? MainStyle : MainStyle & ~WS_MINIMIZEBOX;
    const HWND made = CreateWindowExW(0, MainClass, wideText(form.Caption).c_str(), style, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 0, 0, owner, menu ? menu->handle() : nullptr,
                                      GetModuleHandleW(nullptr), this);
    attach(made);
}

void FormWindow::createDialog()
{
    const std::vector<WORD> words = dialogTemplate(wideText(form.Caption));
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner,
                               &FormWindow::dialogProc, reinterpret_cast<LPARAM>(this));
}

void FormWindow::attach(HWND hwnd)
{
    window = hwnd;
    screen = TScreenScale::ForDpi(static_cast<int>(GetDpiForWindow(hwnd)));
    controls = std::make_unique<NativeControls>(form, hwnd);
    controls->place(screen);
    picture.update(form.ClientPicture(), form.ClientPicture().Bounds());
    fitToClient();
}

LRESULT CALLBACK FormWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages during CreateWindowExW come before the window is attached.
    if (self && self->window == hwnd)
        if (const auto result = self->handle(message, wParam, lParam))
            return *result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

INT_PTR CALLBACK FormWindow::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<FormWindow*>(lParam);
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        self->attach(hwnd);
        return TRUE;  // the focus goes to the first button
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (!self || self->window != hwnd)
        return FALSE;
    const auto result = self->handle(message, wParam, lParam);
    if (!result)
        return FALSE;
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, *result);
    return TRUE;
}

std::optional<LRESULT> FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Input::deliverPointer(form, window, message, lParam, screen))
        return 0;
    if (Input::deliverKey(form, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the picture covers the whole client area
    case WM_SETCURSOR:
        if (Input::showCursor(form, window, wParam, lParam, screen))
            return TRUE;
        return std::nullopt;
    case WM_COMMAND:
        return command(wParam, lParam) ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_CLOSE:
        // The game decides what closing means: the main window ends the
        // program, a modal dialog ends its showing. A dialog's own procedure
        // would turn this into IDCANCEL, which the dialog ignores.
        form.Close();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // The desktop session ends: the game closes as by its close button.
        if (wParam)
            form.Close();
        return 0;
    case WM_GETOBJECT:
        return accessibleObject(wParam, lParam);
    case WM_DESTROY:
        releaseAccessible();
        return std::nullopt;
    case WM_DPICHANGED:
        dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        return std::nullopt;
    }
}

// Only the main window draws parts of its own; the system's objects read
// the other windows and their controls.
std::optional<LRESULT> FormWindow::accessibleObject(WPARAM wParam, LPARAM lParam)
{
    auto* game = dynamic_cast<TMainWindow*>(&form);
    if (!game || static_cast<LONG>(lParam) != OBJID_CLIENT)
        return std::nullopt;
    if (!accessible)
        accessible = new GameAccessible(window, *game, screen);
    return accessible->answer(wParam);
}

void FormWindow::releaseAccessible()
{
    if (!accessible)
        return;
    accessible->disconnect();
    accessible->Release();
    accessible = nullptr;
}

void FormWindow::paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    picture.paint(dc, screen);
    EndPaint(window, &ps);
}

bool FormWindow::command(WPARAM wParam, LPARAM lParam)
{
    const WORD id = LOWORD(wParam);
    // Escape in a dialog: the dialog manager sends IDCANCEL from no control,
    // as a menu would. No button of the game cancels, so nothing happens.
    if (isDialog() && id == IDCANCEL && lParam == 0)
        return true;
    if (lParam == 0)
        return menu && menu->command(id);
    return controls && controls->click(id);
}

// The window went to a screen of another DPI: the picture takes that
// screen's scale, and the window keeps the place the system suggests but
// takes the size that shows the picture whole at the new scale.
void FormWindow::dpiChanged(UINT dpi, const RECT& suggested)
{
    screen = TScreenScale::ForDpi(static_cast<int>(dpi));
    SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls->place(screen);
    fitToClient();
    InvalidateRect(window, nullptr, FALSE);
}

void FormWindow::fitToClient()
{
    const TRect client = screen.ToDevice(TRect{0, 0, form.ClientWidth(), form.ClientHeight()});
    RECT r = deviceRect(client);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    // The frame is the system's, drawn at the DPI it gives the window.
    AdjustWindowRectExForDpi(&r, style, menu != nullptr, exStyle, GetDpiForWindow(window));
    const UINT keepPlace = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, keepPlace);
    // A menu bar too long for one line wraps and takes client height.
    RECT shown;
    GetClientRect(window, &shown);
    if (const int missing = client.height - shown.bottom; missing != 0)
        SetWindowPos(window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top + missing, keepPlace);
}

void FormWindow::centre()
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    RECT r;
    GetWindowRect(window, &r);
    const RECT& work = info.rcWork;
    const TRect placed = CentredOn(TRect{work.left, work.top, work.right - work.left, work.bottom - work.top},
                                   r.right - r.left, r.bottom - r.top, TCentring::HalveTheRoomLeft);
    SetWindowPos(window, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Matched here rather than by TranslateAccelerator, which drops every key
// while a window holds the pointer: F2 must deal a new game with the left
// button still down on the board, as it does on the other hosts. A modal
// dialog disables its owner, and the owner's shortcuts wait for it. A
// minimised window that keeps the activation still gets the keys, as
// WM_SYSKEYDOWN; its shortcuts wait until it is shown, as the system's
// accelerators do.
bool FormWindow::shortCut(const MSG& message)
{
    if (!window || !menu || (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN))
        return false;
    if (message.hwnd != window && !IsChild(window, message.hwnd))
        return false;
    if (!IsWindowEnabled(window) || IsIconic(window) || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 ||
        GetKeyState(VK_MENU) < 0)
        return false;
    return menu->shortCut(static_cast<WORD>(message.wParam));
}

void FormWindow::ClientSizeChanged()
{
    if (window)
        fitToClient();
}

void FormWindow::AreasChanged(const std::vector<TRect>& areas)
{
    if (!window)
        return;
    for (const TRect& area : areas) {
        picture.update(form.ClientPicture(), area);
        const RECT r = deviceRect(screen.ToDevice(area));
        InvalidateRect(window, &r, FALSE);
    }
    // Shown at once, in one paint, as the game's repaint promises.
    UpdateWindow(window);
}

void FormWindow::Show()
{
    if (!shownBefore) {
        shownBefore = true;
        if (form.Position == TPosition::poScreenCenter)
            centre();
    }
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    if (const HWND button = controls ? controls->firstButton() : nullptr; button && isDialog())
        SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
    UpdateWindow(window);
}

void FormWindow::Hide()
{
    if (window)
        ShowWindow(window, SW_HIDE);
}

void FormWindow::WaitForEnd()
{
    runModalLoop(window, owner, [this] { return Ended(); });
}
