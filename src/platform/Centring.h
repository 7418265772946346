#pragma once

#include "platform/Rect.h"

// Where the odd pixel goes when a window is centred and the room around it
// does not halve evenly. Each desktop keeps the rounding its windows have
// always had: Windows halves the room that the window leaves (towards zero,
// as C divides), Qt takes the area's middle less the window's half, each
// halved on its own.
enum class TCentring { HalveTheRoomLeft, HalveEachSize };

// Where a window whose outer size (frame included, as the user sees it) is
// width x height stands when it is centred on the area: its outer rectangle,
// in the area's coordinates. A window larger than the area overhangs it on
// both sides.
TRect CentredOn(const TRect& area, int width, int height, TCentring rounding);
