// The Win32 host's windows as a screen reader meets them: read back through
// the system's accessibility interfaces, which screen readers use to read
// the texts of a dialog.

#include "AccessibleReading.h"
#include "win32/FormWindow.h"
#include "win32/WideText.h"
#include "platform/Label.h"
#include "window/AboutBox.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <optional>
#include <string>
#include <vector>

namespace {

template <class Interface>
void release(Interface*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

// The name of a window's client as the standard accessible object gives it,
// if the object is there for a screen reader: not invisible.
std::optional<std::wstring> shownName(HWND window)
{
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))))
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    std::optional<std::wstring> name;
    BSTR text = nullptr;
    VARIANT state{};
    if (client->get_accName(self, &text) == S_OK && client->get_accState(self, &state) == S_OK &&
        state.vt == VT_I4 && !(state.lVal & STATE_SYSTEM_INVISIBLE))
        name = std::wstring(text, SysStringLen(text));
    SysFreeString(text);
    release(client);
    return name;
}

// The names of the static texts among a window's accessible children, in
// their order: what a screen reader reads as a dialog's text.
std::vector<std::wstring> staticTexts(HWND window)
{
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))))
        return {};
    long count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long obtained = 0;
    if (count > 0)
        AccessibleChildren(client, 0, count, children.data(), &obtained);
    std::vector<std::wstring> texts;
    for (long i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        IAccessible* object = nullptr;
        HWND childWindow = nullptr;
        wchar_t className[32] = {};
        if (child.vt == VT_DISPATCH && SUCCEEDED(child.pdispVal->QueryInterface(&object)) &&
            WindowFromAccessibleObject(object, &childWindow) == S_OK && childWindow != window &&
            GetClassNameW(childWindow, className, 32) && lstrcmpiW(className, L"Static") == 0)
            if (const auto name = shownName(childWindow))
                texts.push_back(*name);
        release(object);
        VariantClear(&child);
    }
    release(client);
    return texts;
}

}  // namespace

TEST(FormWindow, GivesScreenReadersTheTextsOfTheAboutBoxsLabels)
{
    const ComApartment com;
    TAboutBox box(nullptr);
    FormWindow window(box, nullptr);
    window.Show();
    std::vector<std::wstring> captions;
    for (const std::string& caption : LabelCaptions(box))
        captions.push_back(wideText(caption));
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(staticTexts(window.hwnd()), captions);
}
