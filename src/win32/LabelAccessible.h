#pragma once

#include "AccessibleClient.h"

class TLabel;

// A label's text over the form's picture, as a screen reader reads it: a
// static text, or a link whose default action clicks the label as the
// pointer does. Neither takes the keyboard's focus.
class LabelAccessible final : public AccessibleClient {
public:
    LabelAccessible(HWND text, TLabel& label);

private:
    Part part(long id) const override;
    bool act(long id) override;
    bool takesFocus() const override { return false; }
    bool isLink() const;

    TLabel& label;
};
