// The end-to-end suite's picture reading, for the browser tests under Node:
// the same reading of the client area against the sprite sheets, and the
// same rules of a lost board, as the desktop's end-to-end tests use.

#include "resources/Sprites.h"
#include "reader/NodeOut.h"
#include "reading/ClientReader.h"
#include "reading/ScaledPicture.h"
#include "window/AboutBox.h"

#include <emscripten/emscripten.h>
#include <sstream>
#include <optional>
#include <string>

namespace {

using NodeOut::quoted;

std::string list(const std::vector<std::string>& items)
{
    std::vector<std::string> texts;
    for (const std::string& item : items)
        texts.push_back(quoted(item));
    return NodeOut::list(texts);
}

std::string result;
std::vector<unsigned char> pixels;

const unsigned char* rgba(const TBitmap& picture)
{
    return NodeOut::rgba(picture, pixels);
}

TBitmap pictureOf(const unsigned char* rgba, int width, int height)
{
    TBitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
            picture.SetPixel(x, y, TColor{p[0], p[1], p[2]});
        }
    return picture;
}

TBitmap shrunk;

}  // namespace

extern "C" {

// What the main window's canvas shows: RGBA rows of width x height pixels
// in, {"counter", "clock", "face", "board"} as JSON out.
EMSCRIPTEN_KEEPALIVE const char* drelot_read_client(const unsigned char* rgba, int width, int height)
{
    const TBitmap picture = pictureOf(rgba, width, height);
    const std::optional<TFace> face = ClientReader::Face(picture, 0, width);
    const int cols = width / ClientReader::CellSize;
    const int rows = (height - ClientReader::PanelHeight) / ClientReader::CellSize;
    result = "{\"counter\":" + quoted(ClientReader::Counter(picture, 0, width)) +
             ",\"clock\":" + quoted(ClientReader::Clock(picture, 0, width)) +
             ",\"face\":" + std::to_string(face ? static_cast<int>(*face) : -1) +
             ",\"board\":" + list(ClientReader::Board(picture, 0, cols, rows)) + "}";
    return result.c_str();
}

// A picture shown at k device pixels to a game pixel, RGBA rows of width x
// height pixels, shrunk by k from its top: {"uneven", "firstX", "firstY"}
// as JSON out, and the shrunk picture at drelot_shrunk_pixels.
EMSCRIPTEN_KEEPALIVE const char* drelot_shrink_by_k(const unsigned char* rgba, int width, int height, int k)
{
    ScaledPicture::Shrunk s = ScaledPicture::ShrinkByK(pictureOf(rgba, width, height), k, ScaledPicture::From::Top);
    shrunk = std::move(s.picture);
    result = "{\"uneven\":" + std::to_string(s.uneven) + ",\"firstX\":" + std::to_string(s.firstX) +
             ",\"firstY\":" + std::to_string(s.firstY) + ",\"width\":" + std::to_string(shrunk.Width()) +
             ",\"height\":" + std::to_string(shrunk.Height()) + "}";
    return result.c_str();
}

// The picture the last shrink made, RGBA.
EMSCRIPTEN_KEEPALIVE const unsigned char* drelot_shrunk_pixels()
{
    return rgba(shrunk);
}

// The about box's picture as the core paints it: RGBA rows, 295 x 182.
EMSCRIPTEN_KEEPALIVE const unsigned char* drelot_about_box_picture()
{
    TAboutBox box(nullptr);
    return rgba(box.ClientPicture());
}

// The program's icon: RGBA rows, 32 x 32.
EMSCRIPTEN_KEEPALIVE const unsigned char* drelot_program_icon()
{
    return rgba(ProgramIcon());
}
}
