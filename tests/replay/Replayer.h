#pragma once

#include "play/Play.h"

#include <string>

// A play replayed on the built program: the core plays it first, frame by
// frame; then the program's replay entry point starts on a display of its
// own, at a desktop of so many dots per inch, and gets each step as real
// input (the pointer, the keys, the native menu bar and the about box's
// parts clicked), the clock's periods through its control words. After
// each step every window shown must show the core's picture, read off the
// screen and shrunk by the host's whole scale, and the native menu and
// windows the core's level and windows, before a deadline. A fault the
// program reports (a sanitizer's, Wine's), an end other than "Koniec"'s and
// a word it leaves unanswered fail the step as a differing frame does.
struct TReplayOptions {
    std::string name;      // the play's name in what is reported
    int dpi = 96;          // the desktop's: Xft.dpi on X, the prefix's under Wine
    std::string pictures;  // the folder for the two pictures of a failure, and the program's output
    // The pointer on the last device pixel of a game pixel's block, not the first.
    bool lastDevicePixel = false;
};

// What went wrong, said in a few lines (the play, the step, the window and
// its first differing pixel, and the files of the two pictures), or empty
// when every frame held.
std::string Replay(const TPlay& play, const TReplayOptions& options);
