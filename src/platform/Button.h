#pragma once

#include "Control.h"
#include "Form.h"

#include <string>

// A push button, drawn and focused by the desktop. Its modal result, when it
// has one, ends the modal showing of its form.
class TButton final : public TControl {
public:
    explicit TButton(TComponent* owner) : TControl(owner) {}

    std::string Caption;
    bool Default = false;  // Enter presses it
    TModalResult ModalResult = mrNone;

    void Click() override
    {
        TControl::Click();
        if (ModalResult != mrNone)
            if (auto* form = dynamic_cast<TForm*>(TopControl()))
                form->SetModalResult(ModalResult);
    }

    void PaintTo(TBitmap&, int, int, const TRect&) const override {}
};
