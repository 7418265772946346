#include "GameOnScreen.h"

#include "ProgramUnderTest.h"

#include "reading/SheetReader.h"
#include "board/Game.h"
#include "board/Levels.h"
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

std::string at(Cell cell)
{
    return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

}  // namespace

std::string Look::counter() const
{
    return ClientReader::Counter(picture, clientTop, clientWidth());
}

std::string Look::clock() const
{
    return ClientReader::Clock(picture, clientTop, clientWidth());
}

std::optional<TFace> Look::face() const
{
    return ClientReader::Face(picture, clientTop, clientWidth());
}

std::vector<std::string> Look::board() const
{
    return ClientReader::Board(picture, clientTop, cols(), rows());
}

GameOnScreen::GameOnScreen(XServer& x, const Environment& extra, const std::string& outputFile,
                           const StandIn& instead)
    : x(x)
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
        const std::string path = user.path() + "/" + dir;
        std::filesystem::create_directory(path);
        chmod(path.c_str(), 0700);
        env[key] = path;
        userDirs.push_back(dir);
    }
    for (const auto& [key, value] : extra)
        env[key] = value;
    // A test that brings its own bus (a screen reader's) keeps it.
    if (!env.count("DBUS_SESSION_BUS_ADDRESS")) {
        bus = std::make_unique<SessionBus>();
        env["DBUS_SESSION_BUS_ADDRESS"] = bus->address();
    }
    tracesBefore = ProgramUnderTest::Traces();
    const std::vector<std::string> command =
        instead.program.empty() ? ProgramUnderTest::Command() : ProgramUnderTest::Command(instead.program);
    game = std::make_unique<Process>(command, env, -1, false, outputFile, instead.input, instead.output);
}

GameOnScreen::~GameOnScreen()
{
    game.reset();
    bus.reset();
    ProgramUnderTest::AfterRun();
}

std::vector<std::string> GameOnScreen::written() const
{
    std::vector<std::string> found;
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

bool Look::allCovered() const
{
    for (const std::string& row : board())
        if (row.find_first_not_of('#') != std::string::npos)
            return false;
    return rows() > 0;
}

::testing::AssertionResult readsAsFreshGame(const Look& shown)
{
    if (shown.clientTop < 0)
        return ::testing::AssertionFailure() << "no mine counter on the screen";
    int mines = LevelOf(TLevelId::Beginner).mines;
    for (const TLevel& level : Levels)
        if (level.cols == shown.cols())
            mines = level.mines;
    const std::string counter = std::string(mines < 10 ? 2 : 1, '0') + std::to_string(mines);
    if (shown.counter() == counter && shown.clock() == "0000" && shown.face() == TFace::Smile && shown.allCovered())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "not a fresh game of " << counter << " mines: counter " << shown.counter() << ", clock "
            << shown.clock() << ", face " << shown.face() << ", board";
    for (const std::string& row : shown.board())
        failure << "\n  " << row;
    return failure;
}

Look Look::Of(const TRect& window, TBitmap picture)
{
    Look shown;
    shown.window = window;
    shown.picture = std::move(picture);
    // The client area lies below the menu bar, whose height is the toolkit's
    // business: find the mine counter, 16 pixels below the client's top.
    for (int y = 16; y + 19 <= shown.picture.Height() && shown.clientTop < 0; ++y)
        if (SheetReader::NumberShown(shown.picture, 10, y, 3).find('?') == std::string::npos)
            shown.clientTop = y - 16;
    return shown;
}

Look GameOnScreen::look()
{
    const TRect area = mainWindow().area;
    return Look::Of(area, x.grab(area));
}

void GameOnScreen::key(unsigned long keysym, unsigned long withKeysym)
{
    // Keys typed before the window has shown itself and taken the focus
    // would go elsewhere.
    lookWhenShown();
    if (!waitUntil([this] { return x.keysGoTo(mainWindow().id); }))
        throw std::runtime_error("keys do not reach the game's window");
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

bool GameOnScreen::menuOpen()
{
    for (const XServer::TopLevel& w : x.windowsOf(game->pid()))
        if (w.popup)
            return true;
    return false;
}

void GameOnScreen::menu(unsigned long menuKey, unsigned long itemKey)
{
    key(XK_Alt_L, menuKey);
    if (!waitUntil([this] { return menuOpen(); }))
        throw std::runtime_error("the menu did not open");
    x.type({itemKey});
    if (!waitUntil([this] { return !menuOpen(); }))
        throw std::runtime_error("the menu did not close");
}

TRect GameOnScreen::dragByTitleBar(const XServer::TopLevel& window, int dx, int dy)
{
    const int x0 = window.frame.left + window.frame.width / 2;
    const int y0 = (window.frame.top + window.area.top) / 2;
    const TRect moved{window.frame.left + dx, window.frame.top + dy, window.frame.width, window.frame.height};
    x.drag(LeftButton, x0, y0, x0 + dx, y0 + dy);
    const auto frameNow = [&] {
        for (const XServer::TopLevel& w : x.windowsOf(game->pid()))
            if (w.id == window.id)
                return w.frame;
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
    if (shown.empty())
        throw std::runtime_error("the about box did not appear");
    if (!x.keysGoTo(shown.front().id))
        throw std::runtime_error("the about box did not take the focus");
    return shown.front();
}

LinkRecorder::LinkRecorder()
{
    const std::string script = dir.path() + "/xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << dir.path() << "/opened'\n";
    chmod(script.c_str(), 0755);
}

Environment LinkRecorder::environment() const
{
    const char* path = std::getenv("PATH");
    return {{"PATH", dir.path() + ":" + (path ? path : "/usr/bin:/bin")}, {"BROWSER", dir.path() + "/xdg-open"}};
}

std::vector<std::string> LinkRecorder::opened() const
{
    std::vector<std::string> lines;
    std::ifstream file(dir.path() + "/opened");
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::set<Cell> playUntilLoss(GameOnScreen& game)
{
    std::set<Cell> pressed;
    Look shown = game.look();
    std::vector<std::string> board = shown.board();
    for (int row = 0; row < shown.rows(); ++row)
        for (int col = 0; col < shown.cols(); ++col) {
            if (board[row][col] != '#')
                continue;
            game.click(LeftButton, shown, {col, row});
            pressed.insert({col, row});
            shown = game.lookUntil([&](const Look& l) {
                board = l.board();
                return board[row][col] != '#';
            });
            if (board[row][col] == '#')
                throw std::runtime_error("the press on " + at({col, row}) + " opened nothing");
            if (board[row][col] == 'X')
                return pressed;
        }
    throw std::runtime_error("every covered cell was pressed and no mine went off");
}
