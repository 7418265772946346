#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "Control.h"
#include "Keys.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TMainMenu;

enum class TPosition { poDesigned, poScreenCenter };
enum class TBorderStyle { bsSingle, bsDialog };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

// The desktop window that shows a form. The host makes one for each form;
// a form without one (as in the headless tests) keeps its state all the same.
class TFormHandle {
public:
    virtual ~TFormHandle() = default;
    // The client area has a new size; the whole new picture follows at once
    // as a changed area.
    virtual void ClientSizeChanged() = 0;
    // Parts of the client picture changed, all by one input event: put them
    // on the screen now, as one update.
    virtual void AreasChanged(const std::vector<TRect>& areas) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Shows the form and handles events until EndModal; returns its result.
    virtual TModalResult ShowModal() = 0;
    virtual void EndModal(TModalResult result) = 0;
};

// The handling of one input event (a press, a release, a key, a timer's
// tick, a menu's choice) while it lasts. Meanwhile the forms gather the
// areas their controls change, and once the outermost one ends each form
// sends its changes to the screen once: one screen update per event, however
// many controls the event changed.
class TInputEvent final {
public:
    TInputEvent();
    ~TInputEvent();
    TInputEvent(const TInputEvent&) = delete;
    TInputEvent& operator=(const TInputEvent&) = delete;
};

// A window. Its client area is one picture composed from its controls; the
// host shows that picture and hands back the pointer events on it.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    std::string Caption;
    TColor Color = clBtnFace;
    TPosition Position = TPosition::poDesigned;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    bool MinimizeButton = true;
    TBitmap Icon;
    TMainMenu* Menu = nullptr;

    TNotifyEvent OnCreate;
    TNotifyEvent OnClose;
    TKeyEvent OnKeyDown;

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientWidth(int w) { SetBounds(0, 0, w, Height()); }
    void SetClientHeight(int h) { SetBounds(0, 0, Width(), h); }
    // Both at once: one new picture, one repaint, one resize of the window.
    void SetClientSize(int w, int h) { SetBounds(0, 0, w, h); }
    void SetBounds(int left, int top, int width, int height) override;

    // Runs the closing handler, then ends a modal showing, or else ends the
    // program where that is the form's rule, or else hides the form.
    void Close();
    // The application's rule for its main form: closing it ends the program.
    void SetClosingEndsProgram(std::function<void()> endProgram) { closingEndsProgram = std::move(endProgram); }
    void Show();
    void Hide();
    TModalResult ShowModal();
    // Ends a modal showing with this result (a button's modal result).
    void SetModalResult(TModalResult result);

    const TBitmap& ClientPicture() const { return clientPicture; }
    // Paints an area of the picture afresh; the screen gets it once the
    // input event being handled is over (at once, outside one), with the
    // other areas the event changed.
    void InvalidateArea(const TRect& area) override;

    // Pointer events from the desktop, in client pixels. A left press holds
    // the pointer for the control under it until the left release: meanwhile
    // every press and release goes to that control, wherever it happens.
    // Otherwise an event goes to the control under the pointer. A left
    // release over the control that the left press held clicks it.
    void MouseDown(TMouseButton button, int x, int y);
    void MouseUp(TMouseButton button, int x, int y);
    // A key from the desktop, while the form's window has the keyboard;
    // true when the form used it.
    bool KeyDown(const TKeyPress& press);
    // The pointer's shape that the control under a client point asks for.
    TCursor CursorAt(int x, int y) const;
    void ControlRemoved(TControl* control) override;

    void AttachHandle(std::unique_ptr<TFormHandle> newHandle);
    TFormHandle* Handle() const { return handle.get(); }

    // Called once the form is built and its global is set.
    void DoCreate();

protected:
    void PaintBackground(TBitmap& target, int x, int y, const TRect& clip) const override;
    void Resized() override;

private:
    friend class TInputEvent;
    // Every form's changes of the event that has ended, each sent once.
    static void SendChanges();
    void Deliver(const TMouseEvent& handler, TControl* target, TMouseButton button, int x, int y);

    TBitmap clientPicture;
    std::unique_ptr<TFormHandle> handle;
    std::function<void()> closingEndsProgram;
    std::vector<TRect> changedAreas;
    TControl* captureTarget = nullptr;
    bool captured = false;
    bool modal = false;
};
