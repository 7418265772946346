#pragma once

#include "platform/Control.h"

// Turns the page's pointer events into the form's presses and releases.
// Mouse: a press on a window's canvas goes to its form; while the left
// button holds the pointer, every press and release goes to that form
// wherever on the page (or beyond it) it happens. Touch: the page's touch
// events go to the core's gesture (platform/TouchGesture.h), whose taps and
// holds come back as presses and releases where the finger landed. Moves
// over a window show the cursor that the control under the pointer asks for.
// Keys: the board's, while the board has the focus (page/keys.js), go to
// the main window.
namespace Input {

void start();
void stop();

}  // namespace Input
