#include "ClientView.h"

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include <QStringList>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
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

QRect placeOf(const TControl& control)
{
    const TRect r = control.ClientRectOnForm();
    return QRect(r.left, r.top, r.width, r.height);
}

// The dialogs' font for their native buttons: the desktop's sans serif at
// the 11-pixel height the game's forms were laid out for.
QFont formFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(11);
    return font;
}

QPushButton* makeButton(TButton& button, QWidget* parent)
{
    auto* widget = new QPushButton(QString::fromStdString(button.Caption), parent);
    widget->setFont(formFont());
    widget->setDefault(button.Default);
    widget->setAutoDefault(false);
    widget->setGeometry(placeOf(button));
    QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.Click(); });
    return widget;
}

}  // namespace

ClientView::ClientView(TForm& form, QWidget* parent) : QWidget(parent), form(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Moves are followed only to show the cursor that the control under the
    // pointer asks for.
    setMouseTracking(true);
    clientSizeChanged();
    createNativeControls(form);
    // The form paints its labels into its picture; screen readers get their
    // texts here.
    QStringList texts;
    for (const std::string& caption : LabelCaptions(form))
        texts << QString::fromStdString(caption);
    setAccessibleDescription(texts.join(QLatin1Char('\n')));
}

void ClientView::createNativeControls(TWinControl& parent)
{
    for (TControl* control : parent.Controls()) {
        if (auto* button = dynamic_cast<TButton*>(control))
            makeButton(*button, this);
        else if (auto* container = dynamic_cast<TWinControl*>(control))
            createNativeControls(*container);
    }
}

void ClientView::focusFirstControl()
{
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus) {
            child->setFocus();
            return;
        }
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
    updateCursor(pixelAt(event));
}

void ClientView::mouseMoveEvent(QMouseEvent* event)
{
    updateCursor(pixelAt(event));
}

void ClientView::updateCursor(const QPoint& p)
{
    const Qt::CursorShape wanted =
        form.CursorAt(p.x(), p.y()) == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != wanted)
        setCursor(wanted);
}
