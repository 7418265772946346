#include "StatusPanel.h"

#include <algorithm>
#include <string>

namespace {

constexpr int CounterDigits = 3;
// The counter, the face and the clock stand this far below the panel's top.
constexpr int PicturesTop = 16;
// The clock has four places; the game stops it at the largest number they hold.
constexpr int ClockDigits = 4;

}  // namespace

TStatusPanel::TStatusPanel(TComponent* owner, const TBitmap& digitSheet, const TBitmap& faceSheet)
    : TPanel(owner), digits(digitSheet), faces(faceSheet)
{
    Align = TAlign::alTop;
    SetHeight(PanelHeight);
    BevelOuter = TBevelCut::bvRaised;
    BevelInner = TBevelCut::bvLowered;
    BevelWidth = 4;
    Color = clBtnFace;
    counterImage = NewPicture(10, CounterDigits * DigitWidth, DigitHeight);
    // Four pixel columns wider than its digits, which are never drawn into.
    clockImage = NewPicture(0, 60, DigitHeight);
    faceImage = NewPicture(0, FaceSize, FaceSize);
}

TImage* TStatusPanel::NewPicture(int left, int width, int height)
{
    auto* image = new TImage(Owner());
    image->SetBounds(left, PicturesTop, width, height);
    image->SetParent(this);
    return image;
}

void TStatusPanel::Resized()
{
    // The clock keeps to the right edge and the face near the middle as the
    // window takes each level's width.
    if (!faceImage)
        return;  // still being built
    const int w = ClientWidth();
    clockImage->SetLeft(w - clockImage->Width() - 4);
    faceImage->SetLeft((w - faceImage->Width()) / 2 - faceImage->Width() / 2);
}

void TStatusPanel::ShowCounter(int minesLeft)
{
    DrawNumber(minesLeft, CounterDigits, counterImage->Canvas());
    counterImage->Invalidate();
}

void TStatusPanel::ShowClock(int seconds)
{
    DrawNumber(seconds, ClockDigits, clockImage->Canvas());
    clockImage->Invalidate();
}

void TStatusPanel::ShowFace(TFace face)
{
    faceImage->Canvas().CopyRect(0, 0, faces, TRect{FaceSize * static_cast<int>(face), 0, FaceSize, FaceSize});
    faceImage->Invalidate();
}

void TStatusPanel::DrawNumber(int value, int places, TCanvas& canvas) const
{
    std::string text = std::to_string(std::max(0, value));
    if (static_cast<int>(text.size()) < places)
        text.insert(0, static_cast<std::size_t>(places) - text.size(), '0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int d = text[i] - '0';
        canvas.CopyRect(DigitWidth * static_cast<int>(i), 0, digits,
                        TRect{DigitWidth * d, 0, DigitWidth, DigitHeight});
    }
}
