#pragma once

#include "platform/Form.h"
#include "platform/ModalWindow.h"
#include "platform/Scale.h"

#include <cstdint>
#include <memory>
#include <vector>

class MenuBar;
class TButton;
class TLabel;

// The page's window of a form: the main window stands on the page with its
// caption and menu bar; a dialog is a modal <dialog> over the page. The
// client area is a canvas that shows the form's picture, with a real button
// over it for each of the form's buttons.
class FormWindow final : public TModalWindow {
public:
    FormWindow(TForm& form, int id, bool dialog);
    ~FormWindow() override;

    // The window with this number, or null.
    static FormWindow* byId(int id);

    TForm& form() { return owner; }
    int id() const { return number; }
    void clickButton(int index);
    void clickLabel(int index);
    // Shows the cursor that the control under a client pixel asks for.
    void pointerAt(int x, int y);
    // The largest scale at which the picture fits a room of the screen, in
    // device pixels: the window's scale from now on, which the page's CSS
    // applies.
    int fit(double ratio, double roomWidth, double roomHeight);
    // The client pixel under a point of the page, wherever it lies: the page
    // measures where on the picture it is, in device pixels, and the
    // window's scale says which game pixel that is.
    void clientPoint(long clientX, long clientY, int& x, int& y) const;

private:
    // Waits, with the page's events running, until the dialog is closed
    // (the program's stack is unwound and rewound around the wait).
    void WaitForEnd() override;
    // Closes the <dialog>, which ends the wait.
    void ModalEnded() override;
    // The form reaches the rest through its handle, and the page's calls
    // above are all that reach the window from outside.
    void ClientSizeChanged() override;
    void AreasChanged(const std::vector<TRect>& areas) override;
    void Show() override;
    void Hide() override;

    void paint(const TRect& area);
    void createTexts();
    void createButtons();

    TForm& owner;
    int number;
    bool visible = false;
    bool handCursor = false;
    TScreenScale screen;
    std::unique_ptr<MenuBar> menu;
    std::vector<TButton*> buttons;
    std::vector<TLabel*> labels;
    std::vector<std::uint8_t> rgba;
};
