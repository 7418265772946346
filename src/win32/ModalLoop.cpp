/*
 * Pumps messages for one dialog while its owner is disabled, until the caller's condition holds or
 * no more messages can be fetched.
 */
#include "ModalLoop.h"

void runModalLoop(HWND dialog, HWND owner, const std::function<bool()>& ended)
{
    if (owner)
        EnableWindow(owner, FALSE);
    MSG message{};
    while (!ended()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW gives 0 for WM_QUIT and -1 on failure.
        if (got <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner first, so that it gets the activation back.
    if (owner)
        EnableWindow(owner, TRUE);
}
