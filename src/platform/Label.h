#pragma once

#include "Canvas.h"
#include "Control.h"

#include <string>
#include <utility>
#include <vector>

// A line of text on a form, painted by the form over its parent's
// background in the built-in 8-point font. A label that sizes itself takes
// the extent of its text; one that wraps keeps its width, breaks its text
// at spaces and takes the height of its lines.
class TLabel final : public TControl {
public:
    explicit TLabel(TComponent* owner) : TControl(owner) {}

    const std::string& Caption() const { return caption; }
    void SetCaption(std::string text);
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap; }
    void SetWordWrap(bool on);
    // The address a label that is a link opens when clicked; empty for
    // plain text. Screen readers offer such a label as a link.
    const std::string& LinkAddress() const { return linkAddress; }
    void SetLinkAddress(std::string address) { linkAddress = std::move(address); }
    const TFont& Font() const { return font; }
    void SetFont(const TFont& newFont);

    // The lines the label shows, as it breaks them.
    std::vector<std::string> Lines() const;

    void PaintTo(TBitmap& target, int x, int y, const TRect& clip) const override;

private:
    void AdjustBounds();

    std::string caption;
    std::string linkAddress;
    bool autoSize = true;
    bool wordWrap = false;
    TFont font;
};

// The texts of every label on a control and the controls on it, in the
// order they were placed: what a screen reader should read of a form.
std::vector<std::string> LabelCaptions(const TWinControl& parent);
