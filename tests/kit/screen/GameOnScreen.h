#pragma once

#include "process/Process.h"
#include "process/SessionBus.h"
#include "XServer.h"
#include "board/BoardText.h"
#include "reading/ClientReader.h"
#include "window/BoardView.h"

#include <gtest/gtest.h>

#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the game's main window shows at one moment, read from the screen.
struct Look {
    static constexpr int PanelHeight = 51;  // the status panel above the board
    static constexpr int CellSize = 16;

    TRect window;        // the window on the screen
    TBitmap picture;     // its pixels
    int clientTop = -1;  // the client area's first row in the picture; -1 if not found

    // A window's pixels, with its client area found in them if the game shows.
    static Look Of(const TRect& window, TBitmap picture);

    int clientWidth() const { return window.width; }
    int clientHeight() const { return window.height - clientTop; }
    int cols() const { return clientWidth() / CellSize; }
    int rows() const { return (clientHeight() - PanelHeight) / CellSize; }

    std::string counter() const;
    std::string clock() const;
    // The face shown, if any.
    std::optional<TFace> face() const;
    // The board, one string per row: '#' covered, '.' opened, '1'..'8' opened
    // with that count, '*' mine, 'X' exploded mine, 'W' wrong flag, 'F' flag,
    // '?' question mark, '!' anything else.
    std::vector<std::string> board() const;
    // Whether the board shows and every cell of it is covered.
    bool allCovered() const;
    // Where the centre of a cell is on the screen.
    int cellX(int col) const { return window.left + TBoardView::CellPlace({col, 0}).left + CellSize / 2; }
    int cellY(int row) const
    {
        return window.top + clientTop + PanelHeight + TBoardView::CellPlace({0, row}).top + CellSize / 2;
    }
};

// Whether the look reads as a fresh game at the level its board's width
// shows: the level's mines on the counter, 0000 on the clock, a smile and
// every cell covered. A failure tells what the look shows instead.
::testing::AssertionResult readsAsFreshGame(const Look& shown);

// The built game, started as a user starts it on the test's display, with a
// home and XDG folders of its own that start empty; its output goes to the
// test's, or is appended to outputFile if one is given.
// Another program of the build in the game's place (a replay's entry
// point), with its standard input and output on these descriptors.
struct StandIn {
    std::string program;
    int input = -1;
    int output = -1;
};

class GameOnScreen {
public:
    explicit GameOnScreen(XServer& x, const Environment& extra = {}, const std::string& outputFile = {},
                          const StandIn& instead = {});
    ~GameOnScreen();

    XServer& x;
    Process& process() { return *game; }
    const TempDir& home() const { return user; }
    // Whatever the game left below its home and XDG folders, and, under
    // Wine, in the prefix.
    std::vector<std::string> written() const;

    // The main window, once mapped; throws if it does not come.
    XServer::TopLevel mainWindow();
    // The top-level windows of the game with this title, if any.
    std::vector<XServer::TopLevel> windowsTitled(const std::string& title);
    Look look();
    // The first look that finds the game drawn; throws if none does.
    Look lookWhenShown();
    // Looks again until the condition holds or time runs out; the last look.
    template <class Condition>
    Look lookUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    void click(unsigned button, const Look& at, Cell cell);
    // A key, or a chord such as Alt+G, typed into the main window.
    void key(unsigned long keysym, unsigned long withKeysym = 0);
    // A menu command by its access keys: Alt and the menu's key, then the item's.
    void menu(unsigned long menuKey, unsigned long itemKey);
    // Whether one of the game's menus is open.
    bool menuOpen();
    // Drags one of the game's windows by the middle of its title bar, as a
    // user moves it; its frame once the window manager has moved it. Throws
    // if the window does not move.
    TRect dragByTitleBar(const XServer::TopLevel& window, int dx, int dy);
    // The about box once it is shown; throws if it does not come.
    XServer::TopLevel aboutBox();
    bool aboutBoxOpen() { return !windowsTitled(AboutBoxTitle).empty(); }

private:
    static constexpr const char* AboutBoxTitle = "O programie...";
    TempDir user;
    std::vector<std::string> userDirs;
    std::vector<std::string> tracesBefore;
    std::unique_ptr<SessionBus> bus;  // made before the game, gone after it
    std::unique_ptr<Process> game;
};

template <class Condition>
Look GameOnScreen::lookUntil(Condition condition, std::chrono::milliseconds timeout)
{
    Look last = look();
    waitUntil(
        [&] {
            last = look();
            return last.clientTop >= 0 && condition(last);
        },
        timeout);
    return last;
}

// Stands in for the desktop's web browser: a script that writes down the
// address it is asked to open, found first by the toolkit (as xdg-open on
// PATH, and as BROWSER) so that no real browser ever starts.
class LinkRecorder {
public:
    LinkRecorder();
    // What the game needs in its environment to find the script.
    Environment environment() const;
    // The addresses opened so far, one per opening.
    std::vector<std::string> opened() const;

private:
    TempDir dir;
};

// Left presses on covered cells in reading order, each waited for, until a
// mine goes off and the face turns sad. Throws if no mine goes off.
std::set<Cell> playUntilLoss(GameOnScreen& game);
