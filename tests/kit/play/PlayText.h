#pragma once

#include "Play.h"
#include "board/Game.h"

#include <optional>
#include <string>
#include <vector>

// A play as text, one step a line; a line whose first mark is '#' is a
// comment, and blank lines are skipped. The seed comes once, anywhere:
//
//   seed 1
//   press main left 24 60       press, release: window, button, x, y
//   release main left 24 60
//   move about 120 70           window, x, y
//   key F2                      also Escape, Enter, Alt+G, and a letter: N
//   menu Gra/Początkujacy       the captions down to the item
//   tick 3                      the clock's periods; "tick" is one
//   about link                  also: about ok, about close
//   expect counter 009          also: clock 0001, face smile|oh|sad,
//                               row 0 ##1..F####, level Ekspert,
//                               windows main about (or: windows none)
//
// Positions are game pixels of the window's client area.

struct TPlayReading {
    TPlay play;
    // One a bad line, each "line N: ...", and one for a missing seed. The
    // play is worth nothing unless this is empty.
    std::vector<std::string> errors;
};

TPlayReading ReadPlay(const std::string& text);

// The play's text, which ReadPlay reads back into the same play.
std::string WritePlay(const TPlay& play);

// One step's line, as WritePlay writes it.
std::string StepText(const TStep& step);

// A face as the text names it (a TFace): "smile", "oh", "sad"; "none" for another.
std::string FaceWord(std::optional<TFace> face);
