#pragma once

#include "Color.h"
#include "Control.h"

#include <string>

enum class TCursor { crDefault, crHandPoint };

// A line of text on a form. The desktop writes the text in its own font, so
// a label that sizes itself learns its size from the host.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner) : TControl(owner) {}

    std::string Caption;
    bool AutoSize = true;
    bool WordWrap = false;  // wrap at word boundaries within the label's width
    bool Underline = false;
    TColor FontColor = clWindowText;
    TCursor Cursor = TCursor::crDefault;
    TNotifyEvent OnClick;

    void Click()
    {
        if (OnClick)
            OnClick(this);
    }

    // The desktop draws the text over the parent's background.
    void PaintTo(TBitmap&, int, int, const TRect&) const override {}
};
