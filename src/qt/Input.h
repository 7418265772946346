#pragma once

#include "platform/Keys.h"

#include <Qt>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class TForm;

// Turns Qt's mouse events on a form's view into the form's presses and
// releases, in the game's pixels (the view is laid out in them; Qt scales
// for the screen), each the pixel whose block of device pixels the pointer
// is on. Qt sends the second press of a double click as a double
// click; the game takes it as one more press. Buttons the game does not
// know are left alone. Keys become the form's board keys; those it has no
// name for (Alt's chords, the function keys, Escape) are none of its own.
namespace Input {

void press(TForm& form, const QWidget& view, const QMouseEvent& event);
void release(TForm& form, const QWidget& view, const QMouseEvent& event);
// The cursor that the control under the pointer asks for.
Qt::CursorShape cursorAt(const TForm& form, const QWidget& view, const QMouseEvent& event);
// The board key that a key press is, if it is one.
std::optional<TKeyPress> keyPress(const QKeyEvent& event);

}  // namespace Input
