#include "GameDriver.h"

#include "platform/Random.h"
#include "reading/SheetReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Eight of sixteen op codes are pointer events and only one ends the
// program, so that a random input plays a while before it quits.
constexpr std::array<TAction, 16> ActionOfOp{{
    TAction::Press, TAction::Press, TAction::Press, TAction::Press,
    TAction::Release, TAction::Release, TAction::Release, TAction::Release,
    TAction::Wait, TAction::Wait, TAction::Wait, TAction::Busy,
    TAction::NewGame, TAction::Level, TAction::About, TAction::Quit,
}};

// The point `offset` pixels right of and below a place's corner.
void Within(const TRect& place, int offset, int& x, int& y)
{
    x = place.left + offset;
    y = place.top + offset;
}

std::uint8_t OpOf(TAction action)
{
    const auto it = std::find(ActionOfOp.begin(), ActionOfOp.end(), action);
    return static_cast<std::uint8_t>(it - ActionOfOp.begin());
}

// Time in 20 ms steps, up to about five and a half minutes per event: long
// enough for the clock to reach its limit within a short input.
int MillisecondsOf(const TGameEvent& event)
{
    return ((event.a & 0x3f) * 256 + event.b) * 20;
}

TGameEvent TimeEvent(TAction action, int ms)
{
    const int steps = std::clamp(ms / 20, 0, 0x3fff);
    return TGameEvent{OpOf(action), 0, static_cast<std::uint8_t>(steps >> 8), static_cast<std::uint8_t>(steps)};
}

std::string Padded(int value, int digits)
{
    std::string text = std::to_string(value);
    return std::string(static_cast<std::size_t>(std::max(0, digits - static_cast<int>(text.size()))), '0') + text;
}

bool SameCells(const TGrid& a, const TGrid& b)
{
    if (a.Cols() != b.Cols() || a.Rows() != b.Rows())
        return false;
    for (int row = 0; row <= a.Rows(); ++row)
        for (int col = 0; col <= a.Cols(); ++col) {
            const TCell& x = a[row][col];
            const TCell& y = b[row][col];
            if (x.mine != y.mine || x.opened != y.opened || x.mark != y.mark)
                return false;
        }
    return true;
}

}  // namespace

TAction TGameEvent::Action() const
{
    return ActionOfOp[op % ActionOfOp.size()];
}

TGameEvent TGameEvent::Pointer(TAction action, TMouseButton button, TWhere where, int a, int b, int offset)
{
    const int mode = static_cast<int>(button) | static_cast<int>(where) << 2 | (offset & 15) << 4;
    return TGameEvent{OpOf(action), static_cast<std::uint8_t>(mode), static_cast<std::uint8_t>(a),
                      static_cast<std::uint8_t>(b)};
}

TGameEvent TGameEvent::Wait(int ms) { return TimeEvent(TAction::Wait, ms); }
TGameEvent TGameEvent::Busy(int ms) { return TimeEvent(TAction::Busy, ms); }
TGameEvent TGameEvent::NewGame() { return TGameEvent{OpOf(TAction::NewGame), 0, 0, 0}; }
TGameEvent TGameEvent::Level(TLevelId level) { return TGameEvent{OpOf(TAction::Level), 0, static_cast<std::uint8_t>(level), 0}; }
TGameEvent TGameEvent::About() { return TGameEvent{OpOf(TAction::About), 0, 0, 0}; }
TGameEvent TGameEvent::Quit() { return TGameEvent{OpOf(TAction::Quit), 0, 0, 0}; }

TGamePlay DecodePlay(const std::uint8_t* data, std::size_t size)
{
    TGamePlay play;
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        play.seed |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    for (std::size_t i = 4; i + 4 <= size; i += 4)
        play.events.push_back(TGameEvent{data[i], data[i + 1], data[i + 2], data[i + 3]});
    return play;
}

std::vector<std::uint8_t> EncodePlay(const TGamePlay& play)
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(play.seed >> (8 * i)));
    for (const TGameEvent& e : play.events)
        bytes.insert(bytes.end(), {e.op, e.mode, e.a, e.b});
    return bytes;
}

TGameDriver::TGameDriver(std::uint32_t seed) : engine(seed)
{
    // The layouts come from the input's seed, so that every run of an input
    // plays the same games.
    Rng::SetSource([this](int range) { return static_cast<int>(engine() % static_cast<unsigned>(range)); });
    headless = std::make_unique<THeadlessGame>();
    CheckRules(TAction::NewGame);
}

TGameDriver::~TGameDriver()
{
    headless.reset();
    Rng::SetSource({});
}

void TGameDriver::Play(const std::vector<TGameEvent>& events)
{
    for (const TGameEvent& e : events)
        if (!Apply(e))
            break;
}

void TGameDriver::PointAt(const TGameEvent& event, int& x, int& y) const
{
    const TLevel& level = Game().Level();
    const int offset = event.mode >> 4;
    switch (static_cast<TWhere>((event.mode >> 2) & 3)) {
    case TWhere::Board:
        Within(Window().CellPlace({event.a % level.cols, event.b % level.rows}), offset, x, y);
        break;
    case TWhere::Margin:
        // The cells just past the last column or row.
        if (event.a % 2 != 0)
            Within(Window().CellPlace({level.cols, event.b % (level.rows + 1)}), offset, x, y);
        else
            Within(Window().CellPlace({event.b % (level.cols + 1), level.rows}), offset, x, y);
        break;
    case TWhere::Around:
        x = 2 * event.a - 16;
        y = 2 * event.b - 16;
        break;
    case TWhere::FarOut:
        x = static_cast<std::int8_t>(event.a) * 4099 + offset;
        y = static_cast<std::int8_t>(event.b) * 4099 - offset;
        break;
    }
}

bool TGameDriver::Apply(const TGameEvent& event)
{
    if (ended)
        return false;
    ++applied;
    const TAction action = event.Action();
    switch (action) {
    case TAction::Press:
    case TAction::Release: {
        // The fourth button code is the left button again.
        const int code = event.mode & 3;
        const auto button = static_cast<TMouseButton>(code == 3 ? 0 : code);
        int x = 0;
        int y = 0;
        PointAt(event, x, y);
        if (action == TAction::Press)
            Window().MouseDown(button, x, y);
        else
            Window().MouseUp(button, x, y);
        break;
    }
    case TAction::Wait:
        headless->clock.Idle(MillisecondsOf(event));
        break;
    case TAction::Busy:
        headless->clock.Busy(MillisecondsOf(event));
        break;
    case TAction::NewGame:
        Window().ChooseNewGame();
        break;
    case TAction::Level: {
        Window().ChooseLevel(LevelAt(event.a % Levels.size()));
        break;
    }
    case TAction::About:
        Window().ShowAbout();
        break;
    case TAction::Quit:
        Window().Quit();
        if (Window().Board() != nullptr || Window().Game() != nullptr || !headless->application.Terminated())
            Fail("\"Koniec\" frees the board and the game and ends the program");
        ended = true;
        return false;
    }
    CheckRules(action);
    return true;
}

void TGameDriver::Fail(const std::string& rule) const
{
    std::fprintf(stderr, "game rule broken after event %zu: %s\n", applied, rule.c_str());
    std::abort();
}

void TGameDriver::CheckRules(TAction action)
{
    if (Window().Game() == nullptr || Window().Board() == nullptr)
        Fail("the game and its board live until \"Koniec\"");
    CheckWindowFitsTheLevel();
    CheckLevelItems();
    int flags = 0;
    int opened = 0;
    CheckCells(flags, opened);
    CheckCounter(flags);
    CheckClock();
    CheckLostGameStands(action);
    mostOpened = std::max(mostOpened, opened);
}

void TGameDriver::CheckWindowFitsTheLevel() const
{
    const TLevel& level = Game().Level();
    const int width = level.cols * CellSize;
    const int height = level.rows * CellSize;
    const TBoardView& board = *Window().Board();
    if (board.Picture().Width() != width || board.Picture().Height() != height || board.Width() != width ||
        board.Height() != height)
        Fail("the board picture is the level's size");
    if (Window().ClientWidth() != width || Window().ClientHeight() != height + PanelHeight ||
        Window().ClientPicture().Width() != Window().ClientWidth() ||
        Window().ClientPicture().Height() != Window().ClientHeight())
        Fail("the window fits the level's board below the panel");
    if (Game().Grid().Cols() != level.cols || Game().Grid().Rows() != level.rows)
        Fail("the grid is the level's grid and its margin");
}

void TGameDriver::CheckLevelItems() const
{
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (Window().Checked(LevelAt(i)) != (LevelAt(i) == Game().LevelChosen()))
            Fail("the level in play alone is checked in the menu");
}

void TGameDriver::CheckCells(int& flags, int& opened) const
{
    const TGrid& grid = Game().Grid();
    int mines = 0;
    int openedMines = 0;
    for (int row = 0; row <= grid.Rows(); ++row)
        for (int col = 0; col <= grid.Cols(); ++col) {
            const TCell& cell = grid[row][col];
            if (col == grid.Cols() || row == grid.Rows()) {
                if (cell.mine != 0 || cell.opened != 0 || cell.mark != TMark::None)
                    Fail("nothing touches the hidden margin");
                continue;
            }
            if (cell.mine > 1 || cell.opened > 1 || cell.mark > TMark::Question)
                Fail("cell fields hold only their values");
            flags += cell.mark == TMark::Flag ? 1 : 0;
            mines += cell.mine;
            opened += cell.opened;
            openedMines += cell.mine != 0 && cell.opened != 0 ? 1 : 0;
        }
    if (mines != Game().Level().mines)
        Fail("the level's mines lie on the board");
    const bool playing = Game().State() == TGameState::Playing;
    if (playing && openedMines != 0)
        Fail("no mine is opened while the game goes on");
    if (!playing && openedMines != 1)
        Fail("a lost game has exactly one opened mine");
}

void TGameDriver::CheckCounter(int flags) const
{
    const int mines = Game().Level().mines;
    // A place that shows no digit reads as '?'.
    const std::string counter = SheetReader::NumberShown(Window().Panel().Counter().Picture(), 0, 0, 3);
    if (counter.find('?') != std::string::npos || counter > Padded(mines, 3))
        Fail("the counter shows 000 to the level's mines, got '" + counter + "'");
    if (counter != Padded(std::max(0, mines - flags), 3) || Game().Flags() != flags)
        Fail("the counter shows the mines less the flags on the board, got '" + counter + "' with " +
             std::to_string(flags) + " flags");
}

void TGameDriver::CheckClock() const
{
    const TManualScheduler& clock = headless->clock;
    const TTimer& timer = Window().Clock();
    const int seconds = Game().Seconds();
    if (SheetReader::NumberShown(Window().Panel().Clock().Picture(), 0, 0, 4) != Padded(std::min(seconds, 9999), 4))
        Fail("the clock shows the seconds, up to 9999");
    // Until the first accepted press of a game no timer runs; once the
    // clock runs its timer does.
    if (Game().State() == TGameState::Playing && !Game().ClockRunning() &&
        (timer.Enabled() || clock.Running(timer) || seconds != 0))
        Fail("a new game's clock stands at 0 with no timer");
    if (Game().ClockRunning() && seconds < 9999 && !clock.Running(timer))
        Fail("a running clock has its timer until it stands at 9999");
    if (seconds > 9999)
        Fail("the clock stops at 9999");
}

void TGameDriver::CheckLostGameStands(TAction action)
{
    const bool isLost = Game().State() == TGameState::Lost;
    const bool newGame = action == TAction::NewGame || action == TAction::Level;
    const TBoardView& board = *Window().Board();
    const TImage& counter = Window().Panel().Counter();
    if (lost && !newGame) {
        // A lost game takes no input; the clock makes its one last step.
        if (!isLost || !(board.Picture() == boardAtLoss) || !(counter.Picture() == counterAtLoss) ||
            !SameCells(Game().Grid(), gridAtLoss))
            Fail("a lost game takes no input but a new game");
        const int seconds = Game().Seconds();
        if (seconds > secondsAtLoss + 1 || (seconds > secondsAtLoss && headless->clock.Running(Window().Clock())))
            Fail("the clock stops at its next step after a loss");
    }
    if (isLost && !lost) {
        lost = true;
        ++losses;
        secondsAtLoss = Game().Seconds();
        boardAtLoss = board.Picture();
        counterAtLoss = counter.Picture();
        gridAtLoss = Game().Grid();
    }
    lost = isLost;
}
