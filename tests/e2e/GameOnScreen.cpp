/*
 * Runs the game as a real process on a test X server, drives it with mouse and keyboard input, and
 * reads its state back from grabbed pixels. A Look pairs one grab with the client area's offset in
 * it, and the counter, clock, face and board are all decoded from that picture. Since the game
 * answers in its own time, steps that depend on an answer poll with waitUntil or lookUntil and
 * throw when it does not come. The functions at the end play a game to its loss and check the
 * final board against the rules of flooding and counting.
 */
#include "GameOnScreen.h"

#include "ProgramUnderTest.h"

#include "support/SheetReader.h"
#include "resources/Sprites.h"

#include <X11/keysym.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

namespace {

constexpr unsigned LeftButton = 1;

// Board text has no '0': a cell with no mines around it is '.', so counts run from '1' to '8'.
bool isCount(char c)
{
    return c >= '1' && c <= '8';
}

// Calls visit with the position and character of each neighbour that lies on the board: eight
// inside, three in a corner of a larger board. A Cell is (column, row) while the board is indexed
// [row][column], so the two swap places here.
template <class Visit>
void forNeighbours(const std::vector<std::string>& board, Cell cell, Visit visit)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int c = cell.first + dx;
            const int r = cell.second + dy;
            // The row is checked before the column because board[r].size() may be read only once r
            // is known to be valid.
            if ((dx != 0 || dy != 0) && r >= 0 && r < static_cast<int>(board.size()) && c >= 0 &&
                c < static_cast<int>(board[r].size()))
                visit(Cell{c, r}, board[r][c]);
        }
}

std::string at(Cell cell)
{
    return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

}  // namespace

std::string Look::counter() const
{
    return SheetReader::NumberShown(picture, 10, clientTop + 16, 3);
}

std::string Look::clock() const
{
    // The clock's place is measured from the right edge, so it follows the width of the window;
    // the counter's is fixed from the left.
    return SheetReader::NumberShown(picture, clientWidth() - 64, clientTop + 16, 4);
}

int Look::face() const
{
    static const TBitmap faces = FaceSheet();
    const int k = SheetReader::CellShown(picture, TRect{(clientWidth() - 17) / 2 - 8, clientTop + 16, 17, 17}, faces);
    // The result is an offset in steps of 17, not an index: sheet cell 2 gives 34. It is -1 when
    // no face matches.
    return k < 0 ? -1 : 17 * k;
}

std::vector<std::string> Look::board() const
{
    static const TBitmap tiles = TileSheet();
    // The position in this string is the tile's index in the sheet, so the order must follow the
    // sheet: index 0 reads as '#', index 3 as 'X'.
    static constexpr char tileChars[] = "#.*XWF?";
    std::vector<std::string> shown;
    for (int row = 0; row < rows(); ++row) {
        std::string line;
        for (int col = 0; col < cols(); ++col) {
            const int x = col * CellSize;
            const int y = clientTop + PanelHeight + row * CellSize;
            const int k = SheetReader::CellShown(picture, TRect{x, y, CellSize, CellSize}, tiles);
            // A count is looked for only when no tile matches. A cell that is neither becomes '!',
            // which lossRuleBreaks reports.
            const int n = k < 0 ? SheetReader::CountShown(picture, x, y) : 0;
            line += k >= 0 ? tileChars[k] : n > 0 ? static_cast<char>('0' + n) : '!';
        }
        shown.push_back(line);
    }
    return shown;
}

GameOnScreen::GameOnScreen(XServer& x, const Environment& extra) : x(x)
{
    Environment env = currentEnvironment();
    // A plain X desktop at one device pixel per game pixel, with no session
    // services of the machine the tests run on.
    for (const char* key : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                            "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY",
                            "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_SESSION",
                            "XAUTHORITY", "QT_QPA_PLATFORM"})
        env.erase(key);
    // The game picks the X platform itself where there is an X display.
    env["DISPLAY"] = x.displayName();
    for (const auto& [key, dir] : {std::pair{"HOME", "home"}, {"XDG_CONFIG_HOME", "config"},
                                   {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"},
                                   {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "runtime"}}) {
        // Each run gets its own directories, open to their owner only. Their names are kept so
        // that written() can leave them out.
        const std::string path = user.path() + "/" + dir;
        std::filesystem::create_directory(path);
        chmod(path.c_str(), 0700);
        env[key] = path;
        userDirs.push_back(dir);
    }
    // The caller's entries go in last, so they override the ones set above.
    for (const auto& [key, value] : extra)
        env[key] = value;
    // Taken before the process starts, so that written() can tell this run's traces from older
    // ones.
    tracesBefore = ProgramUnderTest::Traces();
    game = std::make_unique<Process>(ProgramUnderTest::Command(), env);
}

GameOnScreen::~GameOnScreen()
{
    // The process object is destroyed before AfterRun, not after the destructor's body as a member
    // would be.
    game.reset();
    ProgramUnderTest::AfterRun();
}

std::vector<std::string> GameOnScreen::written() const
{
    std::vector<std::string> found;
    // Leaves out the directories the constructor made; what remains appeared afterwards.
    for (const std::string& entry : user.contents())
        if (std::find(userDirs.begin(), userDirs.end(), entry) == userDirs.end())
            found.push_back(entry);
    for (const std::string& trace : ProgramUnderTest::Traces())
        if (std::find(tracesBefore.begin(), tracesBefore.end(), trace) == tracesBefore.end())
            found.push_back(trace);
    return found;
}

XServer::TopLevel GameOnScreen::mainWindow()
{
    XServer::TopLevel found;
    waitUntil([&] {
        for (const XServer::TopLevel& w : x.windowsOf(game->pid()))
            if (!w.popup && w.title.rfind(".:DreloT:.", 0) == 0) {
                found = w;
                return true;
            }
        return false;
    }, std::chrono::seconds(20));
    // The wait's own result is not used: an id still zero means no window matched in 20 seconds.
    if (!found.id)
        throw std::runtime_error("the game's window did not appear");
    return found;
}

std::vector<XServer::TopLevel> GameOnScreen::windowsTitled(const std::string& title)
{
    std::vector<XServer::TopLevel> found;
    for (const XServer::TopLevel& w : x.windowsOf(game->pid()))
        if (!w.popup && w.title == title)
            found.push_back(w);
    return found;
}

Look GameOnScreen::look()
{
    Look shown;
    shown.window = mainWindow().area;
    shown.picture = x.grab(shown.window);
    // The client area lies below the menu bar, whose height is the toolkit's
    // business: find the mine counter, 16 pixels below the client's top.
    for (int y = 16; y + 19 <= shown.picture.Height() && shown.clientTop < 0; ++y)
        if (SheetReader::NumberShown(shown.picture, 10, y, 3).find('?') == std::string::npos)
            shown.clientTop = y - 16;
    return shown;
}

void GameOnScreen::key(unsigned long keysym, unsigned long withKeysym)
{
    // Keys typed before the window has shown itself and taken the focus
    // would go elsewhere.
    lookWhenShown();
    if (!waitUntil([this] { return x.keysGoTo(mainWindow().id); }))
        throw std::runtime_error("keys do not reach the game's window");
    // The order matters: a modifier comes first, as in menu(), which passes Alt and then the
    // menu's letter. Zero for the second means one key alone.
    if (withKeysym)
        x.type({keysym, withKeysym});
    else
        x.type({keysym});
}

Look GameOnScreen::lookWhenShown()
{
    const Look shown = lookUntil([](const Look&) { return true; });
    if (shown.clientTop < 0)
        throw std::runtime_error("the window shows no mine counter");
    return shown;
}

void GameOnScreen::click(unsigned button, const Look& at, Cell cell)
{
    x.click(button, at.cellX(cell.first), at.cellY(cell.second));
}

// Expects no popup to be open beforehand, since any popup of the game's process counts as the
// opened menu. The item key waits for the popup, and the return waits for it to go.
void GameOnScreen::menu(unsigned long menuKey, unsigned long itemKey)
{
    const auto popupOpen = [this] {
        for (const XServer::TopLevel& w : x.windowsOf(game->pid()))
            if (w.popup)
                return true;
        return false;
    };
    key(XK_Alt_L, menuKey);
    if (!waitUntil(popupOpen))
        throw std::runtime_error("the menu did not open");
    x.type({itemKey});
    if (!waitUntil([&] { return !popupOpen(); }))
        throw std::runtime_error("the menu did not close");
}

TRect GameOnScreen::dragByTitleBar(const XServer::TopLevel& window, int dx, int dy)
{
    const int x0 = window.frame.left + window.frame.width / 2;
    // Halfway between the frame's top and the client area's top lies on the title bar: with 100
    // and 120 the pointer grips at 110.
    const int y0 = (window.frame.top + window.area.top) / 2;
    const TRect moved{window.frame.left + dx, window.frame.top + dy, window.frame.width, window.frame.height};
    x.drag(LeftButton, x0, y0, x0 + dx, y0 + dy);
    const auto frameNow = [&] {
        for (const XServer::TopLevel& w : x.windowsOf(game->pid()))
            if (w.id == window.id)
                return w.frame;
        // A window that has gone gives an empty rectangle, which does not match the target, so the
        // wait runs out and throws.
        return TRect{};
    };
    if (!waitUntil([&] { return frameNow() == moved; }))
        throw std::runtime_error("the window manager did not move the window");
    return moved;
}

XServer::TopLevel GameOnScreen::aboutBox()
{
    std::vector<XServer::TopLevel> shown;
    // Keys typed before the dialog has the focus would go to the main window.
    waitUntil([&] { return !(shown = windowsTitled(AboutBoxTitle)).empty() && x.keysGoTo(shown.front().id); });
    // The predicate refreshed shown at every poll, so it holds the last list seen. That separates
    // a box that never came from one without the focus.
    if (shown.empty())
        throw std::runtime_error("the about box did not appear");
    if (!x.keysGoTo(shown.front().id))
        throw std::runtime_error("the about box did not take the focus");
    return shown.front();
}

LinkRecorder::LinkRecorder()
{
    const std::string script = dir.path() + "/xdg-open";
    // Each call appends its arguments as one line, so opened() returns the calls in order. The
    // temporary stream is closed at the end of this statement, before the file is made executable.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << dir.path() << "/opened'\n";
    chmod(script.c_str(), 0755);
}

Environment LinkRecorder::environment() const
{
    const char* path = std::getenv("PATH");
    // The directory comes first in PATH, so a lookup of xdg-open finds this script before the
    // system's.
    return {{"PATH", dir.path() + ":" + (path ? path : "/usr/bin:/bin")}, {"BROWSER", dir.path() + "/xdg-open"}};
}

std::vector<std::string> LinkRecorder::opened() const
{
    std::vector<std::string> lines;
    // Before the first link is opened there is no file; reading then fails at once and the list
    // stays empty.
    std::ifstream file(dir.path() + "/opened");
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Presses covered cells row by row until one shows 'X', and returns the cells pressed, which
// lossRuleBreaks needs to tell pressed cells from flooded ones.
std::set<Cell> playUntilLoss(GameOnScreen& game)
{
    std::set<Cell> pressed;
    Look shown = game.look();
    std::vector<std::string> board = shown.board();
    for (int row = 0; row < shown.rows(); ++row)
        for (int col = 0; col < shown.cols(); ++col) {
            // board is refreshed after each press, so cells that a flood has opened meanwhile are
            // skipped.
            if (board[row][col] != '#')
                continue;
            game.click(LeftButton, shown, {col, row});
            pressed.insert({col, row});
            shown = game.lookUntil([&](const Look& l) {
                board = l.board();
                return board[row][col] != '#';
            });
            // The wait can also end without a change, so the cell is looked at again before going
            // on.
            if (board[row][col] == '#')
                throw std::runtime_error("the press on " + at({col, row}) + " opened nothing");
            if (board[row][col] == 'X')
                return pressed;
        }
    throw std::runtime_error("every covered cell was pressed and no mine went off");
}

// Returns one message for each broken rule, and an empty list for a board that keeps them all. The
// first pass checks cells, counts and totals; the second checks that opened cells can be traced to
// a press.
std::vector<std::string> lossRuleBreaks(const std::vector<std::string>& board, const std::set<Cell>& pressed,
                                        int mines)
{
    std::vector<std::string> breaks;
    int exploded = 0;
    int minesShown = 0;
    for (int row = 0; row < static_cast<int>(board.size()); ++row)
        for (int col = 0; col < static_cast<int>(board[row].size()); ++col) {
            const char c = board[row][col];
            const Cell cell{col, row};
            exploded += c == 'X';
            // 'X', '*' and 'F' each stand for one mine here and in the count around a cell; 'W' is
            // not added. A '2' beside one 'X' and one '*' passes.
            minesShown += c == 'X' || c == '*' || c == 'F';
            if (c == '!')
                breaks.push_back(at(cell) + " shows no tile and no count");
            if (isCount(c)) {
                int around = 0;
                forNeighbours(board, cell, [&](Cell, char n) { around += n == 'X' || n == '*' || n == 'F'; });
                if (around != c - '0')
                    breaks.push_back(at(cell) + " shows " + c + " with " + std::to_string(around) + " mines around");
            }
            // A flood opens every neighbour of the empty cells it reaches; only
            // a pressed empty cell may stand alone.
            if (c == '.' && !pressed.count(cell))
                forNeighbours(board, cell, [&](Cell n, char shown) {
                    if (shown == '#' || shown == '?')
                        breaks.push_back("empty " + at(cell) + " left its neighbour " + at(n) + " closed");
                });
        }
    if (exploded != 1)
        breaks.push_back(std::to_string(exploded) + " exploded mines");
    if (minesShown != mines)
        breaks.push_back(std::to_string(minesShown) + " mines shown of " + std::to_string(mines));

    // A flood spreads from the pressed cell through empty cells only, so every
    // empty cell is joined to a pressed one through empty cells on the visible
    // board, and every count lies next to such a cell unless it was pressed.
    std::set<Cell> flooded;
    // A std::function, because the lambda has to call itself. A cell already in flooded returns at
    // once, which ends the recursion on loops of empty cells.
    std::function<void(Cell)> spread = [&](Cell cell) {
        if (!flooded.insert(cell).second)
            return;
        forNeighbours(board, cell, [&](Cell n, char shown) {
            if (shown == '.')
                spread(n);
        });
    };
    for (Cell cell : pressed)
        if (const char c = board[cell.second][cell.first]; c == '.' || isCount(c))
            spread(cell);
    for (int row = 0; row < static_cast<int>(board.size()); ++row)
        for (int col = 0; col < static_cast<int>(board[row].size()); ++col) {
            const Cell cell{col, row};
            const char c = board[row][col];
            bool bordersFlood = false;
            // flooded can hold pressed counts too, so the neighbour must also be '.' to explain
            // why a count was opened.
            forNeighbours(board, cell, [&](Cell n, char shown) { bordersFlood |= shown == '.' && flooded.count(n); });
            if (c == '.' && !flooded.count(cell))
                breaks.push_back("empty " + at(cell) + " is cut off from every pressed cell");
            if (isCount(c) && !pressed.count(cell) && !bordersFlood)
                breaks.push_back("count " + at(cell) + " opened away from every flood");
        }
    return breaks;
}
