#include "FormWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

QIcon iconFrom(const TBitmap& picture)
{
    if (picture.IsEmpty())
        return {};
    const QImage image(picture.Bits(), picture.Width(), picture.Height(), picture.BytesPerLine(),
                       QImage::Format_RGB888);
    return QIcon(QPixmap::fromImage(image.copy()));
}

QPoint centredOnScreen(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry()).topLeft();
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
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
