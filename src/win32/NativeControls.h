#pragma once

#include "platform/Scale.h"

#include <map>
#include <vector>
#include "WindowsApi.h"

class LabelAccessible;
class TButton;
class TForm;
class TLabel;

// The child windows over a form's picture: a push button for each of the
// form's buttons, and a text for screen readers over each of its labels.
// They are made with the form's window and go with it.
class NativeControls final {
public:
    NativeControls(TForm& form, HWND window);
    ~NativeControls();
    NativeControls(const NativeControls&) = delete;
    NativeControls& operator=(const NativeControls&) = delete;

    // Puts each over its control's place at this scale; the buttons take the
    // dialogs' font at that scale.
    void place(const TScreenScale& screen);
    // Clicks the form's button whose push button sends this command id.
    bool click(WORD id) const;
    // The push button a dialog's focus starts on: the default one, else the
    // first; none when the form has no button.
    HWND firstButton() const;

private:
    struct PushButton {
        TButton* button;
        HWND handle;
    };
    struct LabelText {
        TLabel* label;
        HWND handle;
        WNDPROC staticProc;
        // Made when an assistive tool first asks for the text.
        LabelAccessible* accessible;
    };
    static LRESULT CALLBACK labelTextProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    void createButtons(TForm& form, HWND window);
    void createLabelTexts(TForm& form, HWND window);
    void placeButtons(const TScreenScale& screen);

    // By command id, the default button's first.
    std::map<WORD, PushButton> buttons;
    std::vector<LabelText> labelTexts;
    HFONT font = nullptr;
};
