#include "Win32Host.h"

#include "FormWindow.h"
#include "SystemLibraries.h"
#include "WideText.h"
#include "platform/LazyFormHandle.h"
#include "platform/Shell.h"

namespace {

HWND windowOf(const TForm* form)
{
    const FormWindow* window = form ? FormWindow::of(*form) : nullptr;
    return window ? window->hwnd() : nullptr;
}

}  // namespace

Win32Host::Win32Host()
{
    TTimer::SetScheduler(&scheduler);
    // The desktop's registered handler opens the address, in a normal window,
    // owned by the window that asked; what it answers is not the game's concern.
    Shell::SetOpenHandler([](TForm* owner, const std::string& address) {
        openWithShell(windowOf(owner), wideText(address));
    });
}

Win32Host::~Win32Host()
{
    Shell::SetOpenHandler({});
    TTimer::SetScheduler(nullptr);
}

// Windows names the task-bar button after the main window's caption, which
// begins with the program's name; nothing else on this desktop shows the
// application's title.
void Win32Host::TitleChanged(const std::string&) {}

std::unique_ptr<TFormHandle> Win32Host::CreateFormHandle(TForm& form)
{
    // The first form is the main window; the others belong to it. A
    // dialog's window is made when it is first shown.
    if (form.BorderStyle == TBorderStyle::bsDialog)
        return std::make_unique<LazyFormHandle>(
            [&form, owner = mainWindow] { return std::make_unique<FormWindow>(form, owner); });
    auto window = std::make_unique<FormWindow>(form, mainWindow);
    if (!mainWindow)
        mainWindow = window->hwnd();
    return window;
}

void Win32Host::Run(TForm& mainForm)
{
    if (Application && Application->Terminated())
        return;
    auto* window = dynamic_cast<FormWindow*>(mainForm.Handle());
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window && window->shortCut(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Host::Terminate()
{
    scheduler.stopAll();
    PostQuitMessage(0);
}
