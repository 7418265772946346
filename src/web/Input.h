#pragma once

#include "platform/Control.h"

// Turns the page's pointer events into the form's presses and releases.
// Mouse: a press on a window's canvas goes to its form; while the left
// button holds the pointer, every press and release goes to that form
// wherever on the page (or beyond it) it happens. Touch: a tap is a left
// press and release where it lands; a touch held still for half a second is
// a right press and release; a touch that moves is neither, nor is one
// joined by a second finger anywhere on the page. Moves over a
// window show the cursor that the control under the pointer asks for.
namespace Input {

void start();
void stop();

}  // namespace Input
