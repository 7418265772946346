#pragma once

#include "Frame.h"
#include "Play.h"

#include <functional>
#include <string>
#include <vector>

// A play on the core alone: the program's windows started headless, their
// timer on a clock turned by hand, the mines dealt from the play's seed
// (set before a "Nowa" that deals the first game, as a host's replay sets
// it). The sink gets the frame at the start (with no step) and after
// every step but a check; a check reads the frame as it stands.
using TFrameSink = std::function<void(const TStep* step, const TFrame& frame)>;

// What went wrong, one line each ("line N: ..."): checks not met and menu
// paths that lead to no item. Empty when the play held.
std::vector<std::string> RunPlay(const TPlay& play, const TFrameSink& sink);

// What a check finds wrong with a frame; empty when the frame shows it.
std::string CheckFrame(const TExpectStep& expect, const TFrame& frame);
