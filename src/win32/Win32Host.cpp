#include "Win32Host.h"

#include "FormWindow.h"
#include "SystemLibraries.h"
#include "WideText.h"

namespace {

HWND windowOf(const TForm* form)
{
    const auto* window = form ? dynamic_cast<const FormWindow*>(BuiltWindow(form->Handle())) : nullptr;
    return window ? window->hwnd() : nullptr;
}

}  // namespace

// The desktop's registered handler opens the address, in a normal window,
// owned by the window that asked; what it answers is not the game's concern.
Win32Host::Win32Host()
    : THostKit([](TForm* owner, const std::string& address) { openWithShell(windowOf(owner), wideText(address)); })
{
}

std::unique_ptr<TFormHandle> Win32Host::MakeWindow(TForm& form)
{
    // The first form is the main window; the others belong to it.
    auto window = std::make_unique<FormWindow>(form, mainWindow);
    if (!mainWindow)
        mainWindow = window->hwnd();
    return window;
}

void Win32Host::RunEvents(TForm& mainForm)
{
    auto* window = dynamic_cast<FormWindow*>(mainForm.Handle());
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window && window->shortCut(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Host::EndEvents()
{
    PostQuitMessage(0);
}
