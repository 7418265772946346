#pragma once

#include "board/Game.h"
#include "platform/Image.h"
#include "platform/Panel.h"

// The status panel's height; the board lies right below it.
inline constexpr int PanelHeight = 51;

// Seven-segment digits of the digit sheet, side by side.
inline constexpr int DigitWidth = 14;
inline constexpr int DigitHeight = 19;
// Faces of the face sheet, side by side in the order of TFace.
inline constexpr int FaceSize = 17;

// The panel across the top of the main window: the mines left on the left,
// the face in the middle and the clock on the right, in digits and faces
// taken from their sheets.
class TStatusPanel final : public TPanel {
public:
    TStatusPanel(TComponent* owner, const TBitmap& digitSheet, const TBitmap& faceSheet);

    void ShowCounter(int minesLeft);
    void ShowClock(int seconds);
    void ShowFace(TFace face);

    // The pictures as they stand.
    const TImage& Counter() const { return *counterImage; }
    const TImage& Clock() const { return *clockImage; }
    const TImage& Face() const { return *faceImage; }

    // Draws value with leading zeros to digits places from the digit sheet;
    // a longer number runs on to the right and is clipped by the picture.
    void DrawNumber(int value, int digits, TCanvas& canvas) const;

protected:
    void Resized() override;

private:
    TImage* NewPicture(int left, int width, int height);

    const TBitmap& digits;
    const TBitmap& faces;
    TImage* counterImage = nullptr;
    TImage* clockImage = nullptr;
    TImage* faceImage = nullptr;
};
