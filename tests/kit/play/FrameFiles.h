#pragma once

#include "Frame.h"
#include "Play.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

// Frames kept in a folder, for a replay on a host (in any language) to
// read and to write its own the same way. frames.txt has a line a frame,
// its fields split by tabs: the frame's number (0 the start), the step's
// line in the play and its text, the level checked, the keyboard's place
// in the menu bar, the windows shown, their pictures' files (binary PPM,
// one a window, in the same order) and the addresses opened; an empty list
// is "-". A picture is written when it changes, so that a file may serve
// many frames.
class TFrameWriter {
public:
    explicit TFrameWriter(std::string folder);
    // False once a file could not be written.
    bool Write(const TStep* step, const TFrame& frame);

private:
    std::string folder;
    std::ofstream index;
    std::size_t frames = 0;
    std::map<std::string, std::pair<TBitmap, std::string>> written;  // a window's last picture and its file
};

struct TFrameRecord {
    std::string step;  // "12 (line 15: press main left 3 60)"
    TFrame frame;
    std::vector<std::string> files;  // the pictures' paths, one a window shown
};

// The frames of a folder; on a bad index or picture, none and the error.
std::vector<TFrameRecord> ReadFrames(const std::string& folder, std::string& error);

// The first frame where two folders' frames differ, said in a line; empty
// when they agree (a replay that stops early differs).
std::string CompareFrames(const std::vector<TFrameRecord>& expected, const std::vector<TFrameRecord>& actual);
