#pragma once

#include "Form.h"

#include <optional>

// A form's window whose modal showing the host runs by hand, as the page
// and Windows do: the window is shown, the host waits until EndModal gives
// a result, the window is hidden and the result given back (Cancel if the
// wait ended without one). The host says how it waits, and may hear of the
// end while it waits.
class TModalWindow : public TFormHandle {
public:
    TModalResult ShowModal() final;
    void EndModal(TModalResult result) final;

protected:
    // Returns once Ended() holds.
    virtual void WaitForEnd() = 0;
    // EndModal came during a showing.
    virtual void ModalEnded() {}
    bool Ended() const { return result.has_value(); }

private:
    std::optional<TModalResult> result;
    bool showing = false;
};
