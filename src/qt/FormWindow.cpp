/*
 * Supplies the non-template parts of the form windows: icons, placement, title-bar flags and the
 * dialog's keys. FormWindowOf::Show calls placeCentred before the first showing, if
 * canPlaceWindows allows it. That asks expectedFrame for the margins and centredOnScreen for the
 * corner.
 */
#include "FormWindow.h"

#include "FrameExtents.h"
#include "platform/Centring.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>

QIcon iconFrom(const TBitmap& picture)
{
    if (picture.IsEmpty())
        return {};
    const QImage image(picture.Bits(), picture.Width(), picture.Height(), picture.BytesPerLine(),
                       QImage::Format_RGB888);
    // The QImage only borrows the picture's bits, so the copy keeps the icon independent of them.
    return QIcon(QPixmap::fromImage(image.copy()));
}

QPoint centredOnScreen(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect work = screen->availableGeometry();
    const TRect placed = CentredOn(TRect{work.x(), work.y(), work.width(), work.height()}, size.width(),
                                   size.height(), TCentring::HalveEachSize);
    return QPoint(placed.left, placed.top);
}

bool canPlaceWindows()
{
    // A prefix test, so that variants such as wayland-egl match too.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void placeCentred(QWidget& window)
{
    // The frame counts in the centring: the user sees the window with it.
    // Where the window manager told the frame, the client area goes inside
    // it; otherwise the toolkit places the frame as it knows it.
    const QMargins frame = expectedFrame(window);
    // With margins of 4, 30, 4 and 4, a 200x300 window is centred as 208x334 and its client area
    // starts at (4, 30) inside that.
    const QPoint frameCorner = centredOnScreen(window.size().grownBy(frame));
    if (frame.isNull())
        window.move(frameCorner);
    else
        window.setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), window.size()));
}

FormWindow::FormWindow(TForm& form)
    : FormWindowOf(form, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
}

DialogWindow::DialogWindow(TForm& form)
    : FormWindowOf(form, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog would hide itself on Escape without form.Close(), leaving ShowModal's loop running.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
