#include "Form.h"

#include "Panel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How deep the input events being handled are nested, and the forms that
// have changes to send once the outermost ends.
int eventDepth = 0;
std::vector<TForm*> changedForms;

}  // namespace

TInputEvent::TInputEvent()
{
    ++eventDepth;
}

TInputEvent::~TInputEvent()
{
    if (--eventDepth == 0)
        TForm::SendChanges();
}

void TForm::SendChanges()
{
    // The lists keep their room from event to event. Sending marks nothing
    // more (a host's repaint only reads the pictures), and no event is open.
    for (TForm* form : changedForms) {
        if (form->handle)
            form->handle->AreasChanged(form->changedAreas);
        form->changedAreas.clear();
    }
    changedForms.clear();
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {}

TForm::~TForm()
{
    std::erase(changedForms, this);
}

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
    // whole picture lands on it at that size. What was marked before lies
    // in the whole picture, or off it now.
    if (handle)
        handle->ClientSizeChanged();
    changedAreas.clear();
    InvalidateArea(BoundsRect());
}

void TForm::InvalidateArea(const TRect& area)
{
    const TRect r = area.Intersected(clientPicture.Bounds());
    if (r.IsEmpty())
        return;
    PaintTo(clientPicture, 0, 0, r);
    if (!handle)
        return;
    if (eventDepth == 0) {
        handle->AreasChanged({r});
        return;
    }
    if (changedAreas.empty()) {
        // A form that was resized in this event may be on the list already.
        if (std::find(changedForms.begin(), changedForms.end(), this) == changedForms.end())
            changedForms.push_back(this);
        changedAreas.push_back(r);
        return;
    }
    // Areas apart stay apart, so that the screen updates only what changed.
    for (const TRect& earlier : changedAreas)
        if (earlier.ContainsRect(r))
            return;
    std::erase_if(changedAreas, [&](const TRect& earlier) { return r.ContainsRect(earlier); });
    changedAreas.push_back(r);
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
    // The modal loop handles events of its own, each sending its own
    // changes; what the event that showed the form changed shows first.
    const int outerDepth = std::exchange(eventDepth, 0);
    SendChanges();
    const TModalResult result = handle->ShowModal();
    eventDepth = outerDepth;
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
    TInputEvent event;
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
    TInputEvent event;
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
    TInputEvent event;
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
