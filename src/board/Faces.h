#pragma once

class TImage;

// The faces of the face sheet, by the x at which each begins.
enum TFace : int {
    FaceSmile = 0,
    FaceOh = 17,
    FaceSad = 34,
};

// Copies the face from the main window's face sheet to the top-left corner
// of image, then repaints image.
void ShowFace(TImage& image, TFace face);
