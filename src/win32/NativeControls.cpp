#include "NativeControls.h"

#include "LabelAccessible.h"

#include "SystemLibraries.h"
#include "WideText.h"
#include "platform/Button.h"
#include "platform/Label.h"

namespace {

// Ids of buttons that are not the default one.
constexpr WORD FirstButtonId = 1000;

void setBounds(HWND control, const TRect& r)
{
    SetWindowPos(control, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

NativeControls::NativeControls(TForm& form, HWND window)
{
    createButtons(form, window);
    createLabelTexts(form, window);
}

NativeControls::~NativeControls()
{
    for (LabelText& text : labelTexts)
        if (text.accessible) {
            text.accessible->disconnect();
            text.accessible->Release();
        }
    if (font)
        DeleteObject(font);
}

void NativeControls::createButtons(TForm& form, HWND window)
{
    for (TButton* button : ControlsOfKind<TButton>(form)) {
        // The push buttons of common controls 6, which the manifest asks for.
        initCommonControls();
        // The default button is IDOK, which Enter presses in a dialog.
        const WORD id = button->Default ? IDOK : static_cast<WORD>(FirstButtonId + buttons.size());
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (button->Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const HWND made = CreateWindowExW(0, L"BUTTON", wideText(button->Caption).c_str(), style, 0, 0, 0, 0, window,
                                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                          GetModuleHandleW(nullptr), nullptr);
        buttons[id] = {button, made};
    }
}

void NativeControls::createLabelTexts(TForm& form, HWND window)
{
    // The form paints its labels into its picture; screen readers get their
    // texts from a static control over each, as they read a dialog's texts.
    // Owner-drawn, and the owner draws nothing: the window, which does not
    // clip its children, paints the picture under it. Without SS_NOTIFY it
    // lets the mouse through to the window; SS_NOPREFIX reads an & as itself.
    // Each answers assistive tools itself, to say which of them is a link.
    for (TLabel* label : ControlsOfKind<TLabel>(form)) {
        const HWND made = CreateWindowExW(0, L"STATIC", wideText(label->Caption()).c_str(),
                                          WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX, 0, 0, 0, 0, window, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
        labelTexts.push_back({label, made, nullptr, nullptr});
    }
    // Their places are settled once every text is in the list.
    for (LabelText& text : labelTexts) {
        SetWindowLongPtrW(text.handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&text));
        text.staticProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(text.handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeControls::labelTextProc)));
    }
}

LRESULT CALLBACK NativeControls::labelTextProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& text = *reinterpret_cast<LabelText*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (!text.accessible)
            text.accessible = new LabelAccessible(hwnd, *text.label);
        return text.accessible->answer(wParam);
    }
    return CallWindowProcW(text.staticProc, hwnd, message, wParam, lParam);
}

void NativeControls::place(const TScreenScale& screen)
{
    for (const LabelText& text : labelTexts)
        setBounds(text.handle, screen.ToDevice(text.label->ClientRectOnForm()));
    if (!buttons.empty())
        placeButtons(screen);
}

void NativeControls::placeButtons(const TScreenScale& screen)
{
    // The dialogs' font at the 11-pixel height the forms were laid out for.
    const HFONT old = font;
    font = CreateFontW(-screen.ToDevice(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       L"MS Shell Dlg 2");
    for (const auto& [id, entry] : buttons) {
        setBounds(entry.handle, screen.ToDevice(entry.button->ClientRectOnForm()));
        SendMessageW(entry.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // Only once no button uses it any more.
    if (old)
        DeleteObject(old);
}

bool NativeControls::click(WORD id) const
{
    const auto it = buttons.find(id);
    if (it == buttons.end())
        return false;
    it->second.button->Click();
    return true;
}

HWND NativeControls::firstButton() const
{
    return buttons.empty() ? nullptr : buttons.begin()->second.handle;
}
