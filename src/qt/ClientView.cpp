#include "ClientView.h"

#include "platform/Form.h"

#include <QMouseEvent>
#include <QPainter>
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

TShiftState gameShift(const QMouseEvent* event, bool doubleClick)
{
    TShiftState shift = doubleClick ? ssDouble : 0;
    const Qt::KeyboardModifiers mods = event->modifiers();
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
QPoint pixelAt(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

}  // namespace

ClientView::ClientView(TForm& form, QWidget* parent) : QWidget(parent), form(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    clientSizeChanged();
}

void ClientView::clientSizeChanged()
{
    setFixedSize(form.ClientWidth(), form.ClientHeight());
}

void ClientView::areaChanged(const QRect& area)
{
    if (isVisible())
        repaint(area);
}

void ClientView::paintEvent(QPaintEvent* event)
{
    const TBitmap& picture = form.ClientPicture();
    if (picture.IsEmpty())
        return;
    const QImage image(picture.Bits(), picture.Width(), picture.Height(), picture.BytesPerLine(),
                       QImage::Format_RGB888);
    QPainter painter(this);
    // Whole-number scaling with nearest-neighbour sampling: never blurred.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    painter.drawImage(area, image, area);
}

void ClientView::mousePressEvent(QMouseEvent* event)
{
    if (const auto button = gameButton(event->button())) {
        const QPoint p = pixelAt(event);
        form.MouseDown(*button, gameShift(event, false), p.x(), p.y());
    }
}

// The second press of a double click comes here instead of as a press; the
// game takes it as one more press.
void ClientView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const auto button = gameButton(event->button())) {
        const QPoint p = pixelAt(event);
        form.MouseDown(*button, gameShift(event, true), p.x(), p.y());
    }
}

void ClientView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = gameButton(event->button())) {
        const QPoint p = pixelAt(event);
        form.MouseUp(*button, gameShift(event, false), p.x(), p.y());
    }
}
