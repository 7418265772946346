#include "FormWindow.h"

#include "ClientView.h"
#include "MenuBar.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace {

QIcon iconFrom(const TBitmap& picture)
{
    if (picture.IsEmpty())
        return {};
    const QImage image(picture.Bits(), picture.Width(), picture.Height(), picture.BytesPerLine(),
                       QImage::Format_RGB888);
    return QIcon(QPixmap::fromImage(image.copy()));
}

}  // namespace

FormWindow::FormWindow(TForm& form) : form(form), view(new ClientView(form, this))
{
    // A fixed frame with a title, system menu, minimise and close: no
    // maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   (form.MinimizeButton ? Qt::WindowMinimizeButtonHint : Qt::WindowType(0)) |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(form.Caption));
    setWindowIcon(iconFrom(form.Icon));
    setCentralWidget(view);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (form.Menu)
        buildMenuBar(*menuBar(), *form.Menu);
}

FormWindow::~FormWindow()
{
    if (modalLoop)
        modalLoop->quit();
}

void FormWindow::ClientSizeChanged()
{
    // The frame grows or shrinks around the client area; the window's
    // top-left corner stays where it is.
    view->clientSizeChanged();
    if (isVisible())
        adjustSize();
}

void FormWindow::AreaChanged(const TRect& area)
{
    view->areaChanged(QRect(area.left, area.top, area.width, area.height));
}

void FormWindow::MenuChanged()
{
    menuBar()->clear();
    if (form.Menu)
        buildMenuBar(*menuBar(), *form.Menu);
}

void FormWindow::showFirstTime()
{
    shownBefore = true;
    adjustSize();
    if (form.Position != TPosition::poScreenCenter)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
}

void FormWindow::Show()
{
    if (!shownBefore)
        showFirstTime();
    show();
}

void FormWindow::Hide()
{
    hide();
}

TModalResult FormWindow::ShowModal()
{
    QEventLoop loop;
    modalLoop = &loop;
    modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    Show();
    loop.exec(QEventLoop::DialogExec);
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult;
}

void FormWindow::EndModal(TModalResult result)
{
    modalResult = result;
    if (modalLoop)
        modalLoop->quit();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The game decides what closing means: the main window ends the program.
    event->ignore();
    form.Close();
}
