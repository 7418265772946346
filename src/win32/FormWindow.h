#pragma once

#include "platform/Form.h"
#include "platform/ModalWindow.h"
#include "platform/Scale.h"
#include "AccessibleClient.h"
#include "DibPicture.h"
#include "MenuBar.h"
#include "NativeControls.h"

#include <memory>
#include <optional>
#include <vector>
#include "WindowsApi.h"

// The real window of a form: its client picture, its native controls over
// the picture (push buttons, texts for screen readers), a menu bar when it
// has a menu. A main form gets a fixed frame
// with a minimise button; a dialog is made from an in-memory template and
// is shown modally with its owner disabled. Both are made, hidden, with the
// FormWindow, which the host kit makes for a dialog when it is first shown
// (TLazyFormHandle). Either is centred on the screen at its first showing if
// the form asks for that, and keeps its top-left corner when its size
// changes. Each window shows its picture at the scale of the screen it is
// on, and takes the new one when it moves to a screen of another DPI.
class FormWindow final : public TModalWindow {
public:
    FormWindow(TForm& form, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND hwnd() const { return window; }
    // Runs the menu shortcut that the message types, if it is one.
    bool shortCut(const MSG& message);

    void ClientSizeChanged() override;
    void AreasChanged(const std::vector<TRect>& areas) override;
    void Show() override;
    void Hide() override;

private:
    // Runs a message loop of its own, its owner disabled, until EndModal.
    void WaitForEnd() override;
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    static void registerMainClass();
    bool isDialog() const { return form.BorderStyle == TBorderStyle::bsDialog; }
    void createMainWindow();
    void createDialog();
    // Once the window exists: its native controls and its size.
    void attach(HWND hwnd);
    // Messages that both kinds of window handle alike; a result when handled.
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The client's object for assistive tools, made when one first asks.
    std::optional<LRESULT> accessibleObject(WPARAM wParam, LPARAM lParam);
    void releaseAccessible();
    void paint();
    bool command(WPARAM wParam, LPARAM lParam);
    void dpiChanged(UINT dpi, const RECT& suggested);

    void fitToClient();
    void centre();

    TForm& form;
    HWND owner;
    HWND window = nullptr;
    // Device pixels per game pixel on the window's screen.
    TScreenScale screen;
    std::unique_ptr<MenuBar> menu;
    DibPicture picture;
    std::unique_ptr<NativeControls> controls;
    AccessibleClient* accessible = nullptr;
    bool shownBefore = false;
};
