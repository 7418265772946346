/*
 * Looks up two system functions at run time: one registers the standard control classes, the other
 * opens an address with the shell. A static local makes each lookup run once, on first use; if the
 * function is not found, the call has no effect.
 */
#include "SystemLibraries.h"

#include <commctrl.h>
#include <shellapi.h>

namespace {

template <class Function>
Function* systemFunction(const wchar_t* library, const char* name)
{
    // Only the system folder is searched. The module is not freed, so the returned pointer stays
    // valid.
    const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(found));
}

}  // namespace

void initCommonControls()
{
    static const bool done = [] {
        auto* init = systemFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        return init && init(&controls);
    }();
    (void)done;
}

void openWithShell(HWND owner, const std::wstring& address)
{
    static auto* open = systemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (open)
        open(owner, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
