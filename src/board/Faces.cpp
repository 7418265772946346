#include "Faces.h"

#include "window/MainForm.h"

void ShowFace(TImage& image, TFace face)
{
    image.Canvas().CopyRect(0, 0, Form1->Buzka->Picture(), TRect{face, 0, 17, 17});
    image.Repaint();
}
