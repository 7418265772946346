#include "Label.h"

#include "SystemFont.h"
#include "TextLayout.h"

#include <algorithm>
#include <utility>

void TLabel::SetCaption(std::string text)
{
    caption = std::move(text);
    AdjustBounds();
    Invalidate();
}

void TLabel::SetAutoSize(bool on)
{
    autoSize = on;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool on)
{
    wordWrap = on;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetFont(const TFont& newFont)
{
    font = newFont;
    AdjustBounds();
    Invalidate();
}

std::vector<std::string> TLabel::Lines() const
{
    if (wordWrap)
        return SystemFont::WrapLines(caption, Width(), font.Bold);
    return {caption};
}

void TLabel::AdjustBounds()
{
    if (!autoSize)
        return;
    const int lines = static_cast<int>(Lines().size());
    const int width = wordWrap ? Width() : SystemFont::TextWidth(caption, font.Bold);
    SetBounds(Left(), Top(), width, lines * SystemFont::Height);
}

void TLabel::PaintTo(TBitmap& target, int x, int y, const TRect& clip) const
{
    // The text never spills out of the label's own box.
    const TRect box = TRect{x, y, Width(), Height()}.Intersected(clip);
    int lineTop = y;
    for (const std::string& line : Lines()) {
        SystemFont::DrawLine(target, x, lineTop, line, font, box);
        lineTop += SystemFont::Height;
    }
}

std::vector<std::string> LabelCaptions(const TWinControl& parent)
{
    std::vector<std::string> captions;
    for (const TLabel* label : ControlsOfKind<TLabel>(parent))
        captions.push_back(label->Caption());
    return captions;
}
