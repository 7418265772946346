#pragma once

#include <functional>

// The keys a form takes from the keyboard, as every host names them. Each
// host turns its platform's key codes into these; what a key does is the
// form's business. Keys a form does not take (the menus' Alt, F2, Escape)
// stay with the host.
enum class TKey { Left, Right, Up, Down, Home, End, PageUp, PageDown, Enter, Space, Mark, ContextMenu };

struct TKeyPress {
    TKey key;
    bool ctrl = false;
    // Sent again by the keyboard's auto-repeat while the key is held.
    bool repeat = false;
};

// True when the form used the key; a host passes a key that was not used
// on to its platform.
using TKeyEvent = std::function<bool(const TKeyPress& press)>;
