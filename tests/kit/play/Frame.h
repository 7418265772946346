#pragma once

#include "platform/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

// What the player sees after a step: each shown window's client picture at
// game pixels, and what the pictures leave out.
struct TFrame {
    struct TWindowPicture {
        std::string window;  // "main", "about"
        TBitmap picture;
    };
    std::vector<TWindowPicture> windows;  // the shown ones, main first
    std::string level;  // the checked items' captions, in the menu's order
    // Where the keyboard is in the menu bar: "-" nowhere, "Gra" on a menu's
    // name, "Gra/Nowa" on an entry of the open menu.
    std::string menu = "-";
    std::vector<std::string> opened;  // addresses the step opened

    const TBitmap* Picture(const std::string& window) const;
    // The shown windows' names, "main about", or "none".
    std::string WindowsShown() const;
};

struct TFrameDifference {
    std::string what;    // what differs, said in a line
    std::string window;  // the window whose picture differs, or empty
    int x = -1;          // its first differing pixel, row by row, or -1
    int y = -1;
};

// The first difference of two frames: the windows shown, then each
// picture's size and pixels, then the level, the menu and the addresses.
std::optional<TFrameDifference> FirstDifference(const TFrame& expected, const TFrame& actual);

// A picture as a binary PPM (P6), and back; an empty picture for bytes
// that are not one.
std::string PpmOf(const TBitmap& picture);
TBitmap PictureOfPpm(const std::string& bytes);
