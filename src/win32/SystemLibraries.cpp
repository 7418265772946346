/*
 * Finds functions of system DLLs at run time and calls them through pointers. Each wrapper keeps
 * its pointer or outcome in a local static, so the lookup runs once and a failed one is not tried
 * again. Without the function, a wrapper does nothing or returns 0 or nullptr.
 */
#include "SystemLibraries.h"

#include "WideText.h"

#include <commctrl.h>
#include <shellapi.h>

namespace {

template <class Function>
Function* systemFunction(const wchar_t* library, const char* name)
{
    // The module is never freed, because the pointers that callers keep are valid only while it
    // stays loaded.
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

namespace {

void joinApartment()
{
    // Runs once in the process, so the thread that calls first is the one that joins.
    static const bool joined = [] {
        auto* init = systemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        return init && SUCCEEDED(init(nullptr, COINIT_APARTMENTTHREADED));
    }();
    (void)joined;
}

}  // namespace

LRESULT accessibleResult(WPARAM wParam, IAccessible* object)
{
    joinApartment();
    static auto* result = systemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    // The result holds its own reference; the caller's reference to the object remains the
    // caller's.
    return result ? result(__uuidof(IAccessible), wParam, object) : 0;
}

IAccessible* standardClientObject(HWND window)
{
    joinApartment();
    static auto* create =
        systemFunction<decltype(CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
    IAccessible* object = nullptr;
    if (!create || FAILED(create(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return nullptr;
    // The object comes with a reference that the caller must release.
    return object;
}

BSTR newBstr(const std::string& utf8)
{
    static auto* allocate = systemFunction<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    const std::wstring wide = wideText(utf8);
    // The length is counted in UTF-16 units, which can differ from the UTF-8 byte count.
    return allocate ? allocate(wide.data(), static_cast<UINT>(wide.size())) : nullptr;
}

void disconnectClients(IUnknown* object)
{
    static auto* disconnect = systemFunction<decltype(CoDisconnectObject)>(L"ole32.dll", "CoDisconnectObject");
    if (disconnect)
        disconnect(object, 0);
}
