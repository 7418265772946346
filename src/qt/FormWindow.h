#pragma once

#include "ClientView.h"
#include "MenuBar.h"
#include "platform/Form.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLayout>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QRegion>
#include <type_traits>

QIcon iconFrom(const TBitmap& picture);
// Where a window of this outer size stands centred on the primary screen's
// work area.
QPoint centredOnScreen(QSize size);
// Whether the desktop lets a program place and activate its windows: X
// does, a Wayland compositor keeps both to itself.
bool canPlaceWindows();
// Puts a window, not yet shown, where its frame will stand centred on the
// screen.
void placeCentred(QWidget& window);

// The real window of a form: fixed size, the client picture (with the
// form's native buttons over it) as its content, a menu bar above it
// when the form has a menu, centred on the screen at its first showing if
// the form asks for that, and where it was left at every later one.
template <class QtWindow>
class FormWindowOf : public QtWindow, public TFormHandle {
public:
    explicit FormWindowOf(TForm& form, Qt::WindowFlags flags) : form(form), view(new ClientView(form, this))
    {
        this->setWindowFlags(flags);
        this->setWindowTitle(QString::fromStdString(form.Caption));
        this->setWindowIcon(iconFrom(form.Icon));
        if constexpr (std::is_base_of_v<QMainWindow, QtWindow>) {
            this->setCentralWidget(view);
            if (form.Menu)
                this->setMenuBar(new MenuBar(*form.Menu));
        } else {
            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(view);
        }
        this->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    ~FormWindowOf() override
    {
        if (modalLoop)
            modalLoop->quit();
    }

    ClientView* clientView() const { return view; }

    void ClientSizeChanged() override
    {
        // The frame follows the client area; the top-left corner stays put.
        view->clientSizeChanged();
        if (this->isVisible())
            this->adjustSize();
    }

    void AreasChanged(const std::vector<TRect>& areas) override
    {
        // Most events change one area: that needs no region.
        if (areas.size() == 1) {
            view->areaChanged(QRect(areas[0].left, areas[0].top, areas[0].width, areas[0].height));
            return;
        }
        QRegion region;
        for (const TRect& area : areas)
            region += QRect(area.left, area.top, area.width, area.height);
        view->areaChanged(region);
    }

    void Show() override
    {
        if (!shownBefore) {
            shownBefore = true;
            this->adjustSize();
            if (form.Position == TPosition::poScreenCenter && canPlaceWindows())
                placeCentred(*this);
        }
        this->show();
        if (canPlaceWindows())
            this->activateWindow();
        view->focusFirstControl();
    }

    void Hide() override { this->hide(); }

    TModalResult ShowModal() override
    {
        QEventLoop loop;
        modalLoop = &loop;
        modalResult = mrNone;
        this->setWindowModality(Qt::ApplicationModal);
        Show();
        loop.exec(QEventLoop::DialogExec);
        this->hide();
        this->setWindowModality(Qt::NonModal);
        return modalResult;
    }

    void EndModal(TModalResult result) override
    {
        modalResult = result;
        if (modalLoop)
            modalLoop->quit();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The game decides what closing means: the main window ends the
        // program, a modal dialog ends its showing.
        event->ignore();
        form.Close();
    }

    TForm& form;

private:
    ClientView* view;
    bool shownBefore = false;
    QPointer<QEventLoop> modalLoop;
    TModalResult modalResult = mrNone;
};

// A main window: title, system menu, minimise and close; no maximise.
class FormWindow final : public FormWindowOf<QMainWindow> {
public:
    explicit FormWindow(TForm& form);
};

// A dialog: a fixed frame whose title bar has only the close button.
class DialogWindow final : public FormWindowOf<QDialog> {
public:
    explicit DialogWindow(TForm& form);

protected:
    // Enter presses the default button; Escape does nothing, as the dialog
    // has no button that cancels.
    void keyPressEvent(QKeyEvent* event) override;
};
