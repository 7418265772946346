#include "ClientView.h"

#include "Input.h"
#include "platform/Button.h"
#include "platform/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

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
    // Buttons are the desktop's own widgets over the picture.
    for (TButton* button : ControlsOfKind<TButton>(form))
        makeButton(*button, this);
}

void ClientView::focusFirstControl()
{
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus) {
            child->setFocus();
            return;
        }
    // With no widget holding the keyboard, a menu bar that the keys entered
    // keeps it after they leave, and goes on taking keys as if still in use.
    setFocus();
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

void ClientView::areaChanged(const QRegion& area)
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
    for (const QRect& area : event->region())
        painter.drawImage(area, image, area);
}

void ClientView::mousePressEvent(QMouseEvent* event)
{
    Input::press(form, *this, *event);
}

// The second press of a double click comes here instead of as a press.
void ClientView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Input::press(form, *this, *event);
}

void ClientView::mouseReleaseEvent(QMouseEvent* event)
{
    Input::release(form, *this, *event);
    updateCursor(*event);
}

void ClientView::mouseMoveEvent(QMouseEvent* event)
{
    updateCursor(*event);
}

// A key the form does not use goes on to the window, as if the view had
// never seen it: the menus' keys stay the menus'.
void ClientView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<TKeyPress> press = Input::keyPress(*event);
    if (press && form.KeyDown(*press))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ClientView::updateCursor(const QMouseEvent& event)
{
    const Qt::CursorShape wanted = Input::cursorAt(form, *this, event);
    if (cursor().shape() != wanted)
        setCursor(wanted);
}

// Qt tells an assistive tool that the view has the focus once this has
// run; what inside the view holds it, on the main window the keys' cursor's
// cell, is told after that, so that the tool reads the cell.
void ClientView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this);
            QAccessibleInterface* inside = self && hasFocus() ? self->focusChild() : nullptr;
            if (!inside || inside == self)
                return;
            QAccessibleEvent focused(inside, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        },
        Qt::QueuedConnection);
}
