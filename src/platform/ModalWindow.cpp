#include "ModalWindow.h"

TModalResult TModalWindow::ShowModal()
{
    result.reset();
    showing = true;
    Show();
    WaitForEnd();
    showing = false;
    Hide();
    return result.value_or(mrCancel);
}

void TModalWindow::EndModal(TModalResult ended)
{
    result = ended;
    if (showing)
        ModalEnded();
}
