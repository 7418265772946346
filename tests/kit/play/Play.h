#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A play: the seed that deals the mines and what the player and the clock
// do, step by step, in the game's own terms, so that the core and every
// host can be given the same input and their frames compared. Its text
// form is in PlayText.h.
//
// The fuzzer keeps its four-byte events (fuzz/GameDriver.h): its mutations
// want a dense form, and it points far outside the window, where no host's
// pointer can go.

enum class TPlayWindow { Main, About };
enum class TPlayButton { Left, Right, Middle };
enum class TPointerAction { Press, Release };

// A button goes down or up at a game pixel of a window's client area.
struct TPointerStep {
    TPointerAction action = TPointerAction::Press;
    TPlayWindow window = TPlayWindow::Main;
    TPlayButton button = TPlayButton::Left;
    int x = 0;
    int y = 0;
    friend bool operator==(const TPointerStep&, const TPointerStep&) = default;
};

// The pointer moves over a window's client area.
struct TMoveStep {
    TPlayWindow window = TPlayWindow::Main;
    int x = 0;
    int y = 0;
    friend bool operator==(const TMoveStep&, const TMoveStep&) = default;
};

// A key: F2, Escape, Enter, or a letter (A-Z, 0-9), the letter with Alt or
// alone; or a key of the board's: an arrow, Home or End (alone or with
// Ctrl), Page Up, Page Down, Space, the context-menu key.
enum class TKeyName { F2, Escape, Enter, Letter, Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Menu };
struct TKeyStep {
    TKeyName name = TKeyName::F2;
    char letter = 0;  // upper case; only for Letter
    bool alt = false;  // only with a letter
    bool ctrl = false;  // only with Home and End
    friend bool operator==(const TKeyStep&, const TKeyStep&) = default;
};

// A menu item chosen with the pointer, by the captions on the way to it.
struct TMenuStep {
    std::string path;  // "Gra/Nowa"
    friend bool operator==(const TMenuStep&, const TMenuStep&) = default;
};

// The clock's timer runs so many of its periods.
struct TTickStep {
    int periods = 1;
    friend bool operator==(const TTickStep&, const TTickStep&) = default;
};

// A part of the about box that the player clicks: the link, the OK button,
// the close button of its title bar.
enum class TAboutPart { Link, Ok, Close };
struct TAboutStep {
    TAboutPart part = TAboutPart::Ok;
    friend bool operator==(const TAboutStep&, const TAboutStep&) = default;
};

// What the frame must show at this point of the play; it is no step of the
// player's and makes no frame.
enum class TCheck { Counter, Clock, Face, Row, Level, Windows };
struct TExpectStep {
    TCheck check = TCheck::Counter;
    int row = 0;        // only for Row
    std::string shown;  // as the text form writes it: "009", "sad", "##1..F####", "main about"
    friend bool operator==(const TExpectStep&, const TExpectStep&) = default;
};

using TStepAction = std::variant<TPointerStep, TMoveStep, TKeyStep, TMenuStep, TTickStep, TAboutStep, TExpectStep>;

struct TStep {
    TStepAction action;
    int line = 0;  // where the step stood in its text; 0 for one made in code

    // Where a step stood is not what it does.
    friend bool operator==(const TStep& a, const TStep& b) { return a.action == b.action; }
};

struct TPlay {
    std::uint32_t seed = 0;
    std::vector<TStep> steps;
    friend bool operator==(const TPlay&, const TPlay&) = default;
};

// The window's name in the text form and the frames: "main", "about".
const char* WindowName(TPlayWindow window);
