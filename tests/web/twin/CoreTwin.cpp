// The game's core beside the page, for the browser tests under Node: the
// same program started without a display, dealt from the same seed as the
// test page of replays, and given the same input, says what the page must
// show and what its screen reader must find: the main window's picture and
// the core's description of it.

#include "game/HeadlessGame.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "reader/NodeOut.h"
#include "window/Phrases.h"

#include <emscripten/emscripten.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using NodeOut::list;
using NodeOut::quoted;

std::unique_ptr<THeadlessGame> game;
std::string result;
std::vector<unsigned char> pixels;

// The keys by the core's names of them.
constexpr std::pair<std::string_view, TKey> Keys[] = {
    {"Left", TKey::Left},         {"Right", TKey::Right},       {"Up", TKey::Up},
    {"Down", TKey::Down},         {"Home", TKey::Home},         {"End", TKey::End},
    {"PageUp", TKey::PageUp},     {"PageDown", TKey::PageDown}, {"Enter", TKey::Enter},
    {"Space", TKey::Space},       {"Mark", TKey::Mark},         {"ContextMenu", TKey::ContextMenu},
};

}  // namespace

extern "C" {

// A fresh program, dealt from the seed as the replay page's "seed N" deals.
EMSCRIPTEN_KEEPALIVE void drelot_twin_start(unsigned seed)
{
    game.reset();
    game = std::make_unique<THeadlessGame>();
    Rng::SetSeed(seed);
    game->Window().ChooseNewGame();
}

EMSCRIPTEN_KEEPALIVE void drelot_twin_open(int col, int row)
{
    game->Window().OpenCell({col, row});
}

EMSCRIPTEN_KEEPALIVE void drelot_twin_mark(int col, int row)
{
    game->Window().MarkCell({col, row});
}

// The clock's timer runs n of its periods, as the replay page's "tick N".
EMSCRIPTEN_KEEPALIVE void drelot_twin_tick(int n)
{
    game->clock.Idle(static_cast<long>(n) * game->Window().Clock().Interval());
}

// "Nowa", as F2 chooses it.
EMSCRIPTEN_KEEPALIVE void drelot_twin_new_game()
{
    game->Window().ChooseNewGame();
}

// A key by the core's name of it; whether the window used it.
EMSCRIPTEN_KEEPALIVE int drelot_twin_key(const char* name, int ctrl)
{
    for (const auto& [keyName, key] : Keys)
        if (keyName == name)
            return game->Window().KeyDown(TKeyPress{key, ctrl != 0, false});
    return -1;
}

// A left click of the mouse at a client pixel of the main window.
EMSCRIPTEN_KEEPALIVE void drelot_twin_click(int x, int y)
{
    game->Window().MouseDown(TMouseButton::mbLeft, x, y);
    game->Window().MouseUp(TMouseButton::mbLeft, x, y);
}

// The main window's picture: RGBA rows; its size is in the description.
EMSCRIPTEN_KEEPALIVE const unsigned char* drelot_twin_picture()
{
    return NodeOut::rgba(game->Window().ClientPicture(), pixels);
}

// What the core says of the main window, as JSON: the picture's size, the
// board's name, each row's cell names, the status panel's texts (counter,
// clock, face), the cursor, what a loss and the deal say; and the about
// box's caption and labels, each with its link's address.
EMSCRIPTEN_KEEPALIVE const char* drelot_twin_description()
{
    const TMainWindow& window = game->Window();
    const TGameDescription& d = window.Description();
    std::vector<std::string> rows;
    for (int row = 0; row < d.Rows(); ++row) {
        std::vector<std::string> names;
        for (int col = 0; col < d.Cols(); ++col)
            names.push_back(quoted(d.CellName({col, row})));
        rows.push_back(list(names));
    }
    std::vector<std::string> status;
    for (TStatusPart part : {TStatusPart::Counter, TStatusPart::Clock, TStatusPart::Face})
        status.push_back(quoted(d.StatusText(part)));
    std::vector<std::string> labels;
    for (const TLabel* label : ControlsOfKind<TLabel>(game->AboutBox()))
        labels.push_back("{\"text\":" + quoted(label->Caption()) + ",\"link\":" + quoted(label->LinkAddress()) + "}");
    result = "{\"width\":" + std::to_string(window.ClientWidth()) + ",\"height\":" +
             std::to_string(window.ClientHeight()) + ",\"board\":" + quoted(std::string(Phrases::Board)) +
             ",\"cells\":" + list(rows) + ",\"status\":" + list(status) + ",\"cursor\":[" +
             std::to_string(d.Cursor().col) + "," + std::to_string(d.Cursor().row) + "],\"lost\":" +
             (d.Lost() ? "true" : "false") + ",\"lossText\":" + quoted(d.LossText()) +
             ",\"dealtText\":" + quoted(d.DealtText()) + ",\"caption\":" + quoted(window.Caption) +
             ",\"aboutCaption\":" + quoted(game->AboutBox().Caption) + ",\"about\":" + list(labels) + "}";
    return result.c_str();
}
}
