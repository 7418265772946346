#include "Control.h"

TControl::~TControl()
{
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* newParent)
{
    if (parent == newParent)
        return;
    const TRect oldArea = parent ? ClientRectOnForm() : TRect{};
    TWinControl* oldTop = TopControl();
    if (parent)
        std::erase(parent->children, this);
    if (oldTop)
        oldTop->ControlRemoved(this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    if (oldTop)
        oldTop->InvalidateArea(oldArea);
    Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const TRect newBounds{left, top, std::max(0, width), std::max(0, height)};
    if (newBounds == bounds)
        return;
    const bool resized = newBounds.width != bounds.width || newBounds.height != bounds.height;
    const TRect oldArea = ClientRectOnForm();
    bounds = newBounds;
    // A form's new size repaints it whole (Resized) and it never moves: it
    // has nothing to repaint here.
    if (TWinControl* top = TopControl(); top && top != this) {
        top->InvalidateArea(oldArea);
        top->InvalidateArea(ClientRectOnForm());
    }
    if (resized)
        Resized();
}

void TControl::SetVisible(bool v)
{
    if (visible == v)
        return;
    visible = v;
    if (TWinControl* top = TopControl())
        top->InvalidateArea(ClientRectOnForm());
}

void TControl::Click()
{
    if (OnClick)
        OnClick();
}

void TControl::Invalidate()
{
    Invalidate(TRect{0, 0, bounds.width, bounds.height});
}

void TControl::Invalidate(const TRect& part)
{
    if (TWinControl* top = TopControl()) {
        const TRect place = ClientRectOnForm();
        const TRect own{0, 0, bounds.width, bounds.height};
        top->InvalidateArea(part.Intersected(own).Translated(place.left, place.top));
    }
}

TRect TControl::ClientRectOnForm() const
{
    TRect r = bounds;
    for (const TWinControl* p = parent; p && p->parent; p = p->parent)
        r = r.Translated(p->Left(), p->Top());
    return r;
}

TWinControl* TControl::TopControl() const
{
    if (!parent)
        return const_cast<TWinControl*>(dynamic_cast<const TWinControl*>(this));
    // A parent is a container: only the control itself needs the cast.
    TWinControl* top = parent;
    while (top->parent)
        top = top->parent;
    return top;
}

TWinControl::~TWinControl()
{
    // Children that outlive this control (owned elsewhere) must not point at it.
    while (!children.empty())
        children.back()->SetParent(nullptr);
}

std::vector<TControl*> AllControls(const TWinControl& parent)
{
    std::vector<TControl*> all;
    for (TControl* control : parent.Controls()) {
        all.push_back(control);
        if (const auto* container = dynamic_cast<const TWinControl*>(control)) {
            const std::vector<TControl*> inner = AllControls(*container);
            all.insert(all.end(), inner.begin(), inner.end());
        }
    }
    return all;
}

TControl* TWinControl::ControlAt(int x, int y) const
{
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        TControl* child = *it;
        if (!child->Visible() || !child->BoundsRect().Contains(x, y))
            continue;
        if (auto* container = dynamic_cast<TWinControl*>(child))
            return container->ControlAt(x - child->Left(), y - child->Top());
        return child;
    }
    return const_cast<TWinControl*>(this);
}

void TWinControl::PaintTo(TBitmap& target, int x, int y, const TRect& clip) const
{
    const TRect own = TRect{x, y, Width(), Height()}.Intersected(clip);
    if (own.IsEmpty())
        return;
    // Whatever lies under a child that hides the whole area would only be
    // painted over: start with the topmost such child.
    std::size_t first = children.size();
    while (first > 0) {
        const TControl* child = children[first - 1];
        if (child->Visible() && child->OpaqueRect().Translated(x, y).ContainsRect(own))
            break;
        --first;
    }
    if (first == 0)
        PaintBackground(target, x, y, own);
    else
        --first;
    for (std::size_t i = first; i < children.size(); ++i)
        if (children[i]->Visible())
            children[i]->PaintTo(target, x + children[i]->Left(), y + children[i]->Top(), own);
}
