#include "Input.h"

#include "platform/Form.h"

#include <QMouseEvent>
#include <cmath>
#include <optional>

namespace {

std::optional<TMouseButton> gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState gameShift(const QMouseEvent& event, bool doubleClick)
{
    TShiftState shift = doubleClick ? ssDouble : 0;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & Qt::ShiftModifier)
        shift |= ssShift;
    if (mods & Qt::ControlModifier)
        shift |= ssCtrl;
    if (mods & Qt::AltModifier)
        shift |= ssAlt;
    return shift;
}

// The pixel under the pointer; floor, so that positions left of or above the
// view stay negative.
QPoint pixelAt(const QMouseEvent& event)
{
    const QPointF p = event.position();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

void deliverPress(TForm& form, const QMouseEvent& event, bool doubleClick)
{
    if (const auto button = gameButton(event.button())) {
        const QPoint p = pixelAt(event);
        form.MouseDown(*button, gameShift(event, doubleClick), p.x(), p.y());
    }
}

}  // namespace

namespace Input {

void press(TForm& form, const QMouseEvent& event)
{
    deliverPress(form, event, false);
}

void doubleClick(TForm& form, const QMouseEvent& event)
{
    deliverPress(form, event, true);
}

void release(TForm& form, const QMouseEvent& event)
{
    if (const auto button = gameButton(event.button())) {
        const QPoint p = pixelAt(event);
        form.MouseUp(*button, gameShift(event, false), p.x(), p.y());
    }
}

Qt::CursorShape cursorAt(const TForm& form, const QMouseEvent& event)
{
    const QPoint p = pixelAt(event);
    return form.CursorAt(p.x(), p.y()) == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

}  // namespace Input
