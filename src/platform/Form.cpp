#include "Form.h"

#include "Panel.h"

TForm::TForm(TComponent* owner) : TWinControl(owner) {}

TForm::~TForm() = default;

void TForm::SetBounds(int, int, int width, int height)
{
    // A form's bounds are its client area; where the window stands on the
    // desktop is the host's business.
    TWinControl::SetBounds(0, 0, width, height);
}

void TForm::Resized()
{
    clientPicture.SetSize(Width(), Height());
    // Top-aligned panels span the client width, stacked from the top.
    int top = 0;
    for (TControl* child : Controls())
        if (auto* panel = dynamic_cast<TPanel*>(child); panel && panel->Align == TAlign::alTop) {
            panel->SetBounds(0, top, Width(), panel->Height());
            top += panel->Height();
        }
    // The window takes its new size first, so that the one repaint of the
    // whole picture lands on it at that size.
    if (handle)
        handle->ClientSizeChanged();
    InvalidateArea(BoundsRect());
}

void TForm::InvalidateArea(const TRect& area)
{
    const TRect r = area.Intersected(clientPicture.Bounds());
    if (r.IsEmpty())
        return;
    PaintTo(clientPicture, 0, 0, r);
    if (handle)
        handle->AreaChanged(r);
}

void TForm::PaintBackground(TBitmap& target, int x, int y, const TRect& clip) const
{
    target.FillRect(TRect{x, y, Width(), Height()}.Intersected(clip), Color);
}

void TForm::Close()
{
    if (OnClose)
        OnClose();
    if (modal)
        SetModalResult(mrCancel);
    else if (closingEndsProgram)
        closingEndsProgram();
    else
        Hide();
}

void TForm::Show()
{
    if (handle)
        handle->Show();
}

void TForm::Hide()
{
    if (handle)
        handle->Hide();
}

TModalResult TForm::ShowModal()
{
    if (!handle || modal)
        return mrNone;
    modal = true;
    const TModalResult result = handle->ShowModal();
    modal = false;
    return result;
}

void TForm::SetModalResult(TModalResult result)
{
    if (modal && handle && result != mrNone)
        handle->EndModal(result);
}

void TForm::MouseDown(TMouseButton button, int x, int y)
{
    // A left press takes the pointer afresh. One that comes while the
    // pointer is held means that the left release was lost (another window
    // took the pointer meanwhile): that stale hold must not misroute it.
    if (button == TMouseButton::mbLeft) {
        captured = true;
        captureTarget = ControlAt(x, y);
    }
    TControl* target = captured ? captureTarget : ControlAt(x, y);
    Deliver(target->OnMouseDown, target, button, x, y);
}

void TForm::MouseUp(TMouseButton button, int x, int y)
{
    TControl* target = captured ? captureTarget : ControlAt(x, y);
    const bool click = button == TMouseButton::mbLeft && captured && target;
    if (button == TMouseButton::mbLeft) {
        captured = false;
        captureTarget = nullptr;
    }
    Deliver(target->OnMouseUp, target, button, x, y);
    // The release handler may have closed the form or removed the control.
    if (click && target == ControlAt(x, y))
        target->Click();
}

bool TForm::KeyDown(const TKeyPress& press)
{
    return OnKeyDown && OnKeyDown(press);
}

TCursor TForm::CursorAt(int x, int y) const
{
    return ControlAt(x, y)->Cursor;
}

void TForm::Deliver(const TMouseEvent& handler, TControl* target, TMouseButton button, int x, int y)
{
    if (!target || !handler)
        return;
    const TRect place = target->ClientRectOnForm();
    handler(button, x - place.left, y - place.top);
}

void TForm::ControlRemoved(TControl* control)
{
    if (captureTarget == control)
        captureTarget = this;
}

void TForm::AttachHandle(std::unique_ptr<TFormHandle> newHandle)
{
    handle = std::move(newHandle);
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate();
}
