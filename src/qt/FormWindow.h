#pragma once

#include "platform/Form.h"

#include <QMainWindow>
#include <QPointer>

class ClientView;
class QEventLoop;

// The real window of a form: fixed size, its menu bar above the client
// picture, centred on the screen when first shown if the form asks for it.
class FormWindow : public QMainWindow, public TFormHandle {
    Q_OBJECT
public:
    explicit FormWindow(TForm& form);
    ~FormWindow() override;

    void ClientSizeChanged() override;
    void AreaChanged(const TRect& area) override;
    void MenuChanged() override;
    void Show() override;
    void Hide() override;
    TModalResult ShowModal() override;
    void EndModal(TModalResult result) override;

    ClientView* clientView() const { return view; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showFirstTime();

    TForm& form;
    ClientView* view;
    bool shownBefore = false;
    QPointer<QEventLoop> modalLoop;
    TModalResult modalResult = mrNone;
};
