#pragma once

#include "Bitmap.h"
#include "Component.h"
#include "Rect.h"

#include <functional>
#include <vector>

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The pointer's shape over a control.
enum class TCursor { crDefault, crHandPoint };

using TNotifyEvent = std::function<void()>;
// A press or release of a button, at a point of the control's client area.
using TMouseEvent = std::function<void(TMouseButton button, int x, int y)>;

class TWinControl;

// A rectangle on a window. Positions are in the parent's client pixels.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner) : TComponent(owner) {}
    ~TControl() override;

    TWinControl* Parent() const { return parent; }
    void SetParent(TWinControl* newParent);

    int Left() const { return bounds.left; }
    int Top() const { return bounds.top; }
    int Width() const { return bounds.width; }
    int Height() const { return bounds.height; }
    TRect BoundsRect() const { return bounds; }
    void SetLeft(int v) { SetBounds(v, bounds.top, bounds.width, bounds.height); }
    void SetHeight(int v) { SetBounds(bounds.left, bounds.top, bounds.width, v); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible; }
    void SetVisible(bool v);

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    // A left press and release on the control; the form routes both.
    TNotifyEvent OnClick;
    TCursor Cursor = TCursor::crDefault;

    virtual void Click();

    // Marks the control, or a part of it in its own pixels, as changed: its
    // form paints that into the form's picture, which the screen gets once
    // the input event being handled is over (at once, outside one).
    void Invalidate();
    void Invalidate(const TRect& part);

    // The control's place in its form's client area.
    TRect ClientRectOnForm() const;
    // The control at the top of this one's tree: its form, once it is on one.
    TWinControl* TopControl() const;

    // Paints the control into the form's picture, its top-left at (x, y),
    // never outside clip.
    virtual void PaintTo(TBitmap& target, int x, int y, const TRect& clip) const = 0;
    // The part of the control, in its parent's pixels, that hides what lies under it.
    virtual TRect OpaqueRect() const { return TRect{}; }

protected:
    virtual void Resized() {}

private:
    TWinControl* parent = nullptr;
    TRect bounds{};
    bool visible = true;
};

// A control that holds other controls, drawn after it in the order they
// were placed on it.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner) : TControl(owner) {}
    ~TWinControl() override;

    const std::vector<TControl*>& Controls() const { return children; }

    // The topmost visible control under a point of this control's client area,
    // searched through nested controls; this control itself when none is.
    TControl* ControlAt(int x, int y) const;

    void PaintTo(TBitmap& target, int x, int y, const TRect& clip) const override;
    TRect OpaqueRect() const override { return BoundsRect(); }

    // What the top of a tree hears of the controls in it: an area of its
    // client picture that changed, and a control that left the tree. Only a
    // form keeps a picture and a pointer's hold; any other control at the
    // top has no one to tell.
    virtual void InvalidateArea(const TRect&) {}
    virtual void ControlRemoved(TControl*) {}

protected:
    // The control's own background; children are painted over it.
    virtual void PaintBackground(TBitmap& target, int x, int y, const TRect& clip) const = 0;

private:
    friend class TControl;
    std::vector<TControl*> children;
};

// Every control on a control and on the controls on it, each before the
// controls on it, in the order they were placed.
std::vector<TControl*> AllControls(const TWinControl& parent);

// The controls of one kind among AllControls, in the same order: what a host
// makes native (buttons) or reads aloud (labels).
template <class Kind>
std::vector<Kind*> ControlsOfKind(const TWinControl& parent)
{
    std::vector<Kind*> found;
    for (TControl* control : AllControls(parent))
        if (auto* match = dynamic_cast<Kind*>(control))
            found.push_back(match);
    return found;
}
