#pragma once

#include "Play.h"

#include <cstdint>

// A play made up from a seed, the same in every build, of about so many
// steps over every kind: mostly presses and releases on the board of the
// level in play, so that games go on a while; now and then the clock,
// F2, another level by the menu or its keys, the keyboard in the menu bar
// and the about box, with its link, OK and close button. It ends with the
// box closed; only rarely does it end the program.
TPlay RandomPlay(std::uint32_t seed, int steps);
