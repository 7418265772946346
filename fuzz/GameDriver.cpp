#include "GameDriver.h"

#include "board/Plansza.h"
#include "platform/Random.h"
#include "window/AboutBox.h"
#include "window/MainForm.h"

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
TGameEvent TGameEvent::Level(int level) { return TGameEvent{OpOf(TAction::Level), 0, static_cast<std::uint8_t>(level), 0}; }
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
    app = std::make_unique<TApplication>();
    app->Initialize();
    app->SetTitle("DreloT");
    app->CreateForm(Form1);
    app->CreateForm(AboutBox);
    for (int d = 0; d < 10; ++d)
        digits[static_cast<std::size_t>(d)] = Form1->cyfry->Picture().Copy(TRect{14 * d, 0, 14, 19});
    CheckRules(TAction::NewGame);
}

TGameDriver::~TGameDriver()
{
    app.reset();
    Rng::SetSource({});
}

void TGameDriver::Play(const std::vector<TGameEvent>& events)
{
    for (const TGameEvent& e : events)
        if (!Apply(e))
            break;
}

std::string TGameDriver::ShownNumber(const TImage& image, int places) const
{
    std::string text;
    for (int i = 0; i < places; ++i) {
        const TBitmap shown = image.Picture().Copy(TRect{14 * i, 0, 14, 19});
        const auto d = std::find(digits.begin(), digits.end(), shown);
        if (d == digits.end())
            return "";
        text += static_cast<char>('0' + (d - digits.begin()));
    }
    return text;
}

void TGameDriver::PointAt(const TGameEvent& event, int& x, int& y) const
{
    const TLevel& level = Board->Level();
    const int offset = event.mode >> 4;
    switch (static_cast<TWhere>((event.mode >> 2) & 3)) {
    case TWhere::Board:
        x = event.a % level.cols * 16 + offset;
        y = PanelHeight + event.b % level.rows * 16 + offset;
        break;
    case TWhere::Margin:
        if (event.a % 2 != 0) {
            x = level.cols * 16 + offset;
            y = PanelHeight + event.b % (level.rows + 1) * 16 + offset;
        } else {
            x = event.b % (level.cols + 1) * 16 + offset;
            y = PanelHeight + level.rows * 16 + offset;
        }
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
            Form1->MouseDown(button, 0, x, y);
        else
            Form1->MouseUp(button, 0, x, y);
        break;
    }
    case TAction::Wait:
        clock.Idle(MillisecondsOf(event));
        break;
    case TAction::Busy:
        clock.Busy(MillisecondsOf(event));
        break;
    case TAction::NewGame:
        Form1->Nowa1->Click();
        break;
    case TAction::Level: {
        TMenuItem* const items[] = {Form1->Pocztkujacy1, Form1->redniozaawansowany1, Form1->Ekspert1};
        items[event.a % 3]->Click();
        break;
    }
    case TAction::About:
        Form1->Inormacje1->Click();
        break;
    case TAction::Quit:
        Form1->Koniec1->Click();
        if (Board != nullptr || !app->Terminated())
            Fail("\"Koniec\" frees the board and ends the program");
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
    if (Board == nullptr || Form1 == nullptr)
        Fail("the board and the main window live until \"Koniec\"");
    const TLevel& level = Board->Level();
    const int cols = level.cols;
    const int rows = level.rows;

    if (Board->level != CurrentLevel)
        Fail("the board plays the chosen level");
    if (Board->Picture().Width() != cols * 16 || Board->Picture().Height() != rows * 16 ||
        Board->Width() != cols * 16 || Board->Height() != rows * 16)
        Fail("the board picture is the level's size");
    if (Form1->ClientWidth() != cols * 16 || Form1->ClientHeight() != rows * 16 + PanelHeight ||
        Form1->ClientPicture().Width() != Form1->ClientWidth() ||
        Form1->ClientPicture().Height() != Form1->ClientHeight())
        Fail("the window fits the level's board below the panel");
    if (Board->grid.Cols() != cols || Board->grid.Rows() != rows)
        Fail("the grid is the level's grid and its margin");

    int flags = 0;
    int mines = 0;
    int opened = 0;
    int openedMines = 0;
    for (int row = 0; row <= rows; ++row)
        for (int col = 0; col <= cols; ++col) {
            const TCell& cell = Board->grid[row][col];
            if (col == cols || row == rows) {
                if (cell.mine != 0 || cell.opened != 0 || cell.mark != markNone)
                    Fail("nothing touches the hidden margin");
                continue;
            }
            if (cell.mine > 1 || cell.opened > 1 || cell.mark > markQuestion)
                Fail("cell fields hold only their values");
            flags += cell.mark == markFlag ? 1 : 0;
            mines += cell.mine;
            opened += cell.opened;
            openedMines += cell.mine != 0 && cell.opened != 0 ? 1 : 0;
        }
    if (mines != level.mines)
        Fail("the level's mines lie on the board");
    if (Board->gameOver == 0 && openedMines != 0)
        Fail("no mine is opened while the game goes on");
    if (Board->gameOver != 0 && openedMines != 1)
        Fail("a lost game has exactly one opened mine");

    const std::string counter = ShownNumber(*Form1->Image1, 3);
    if (counter.empty() || counter > Padded(level.mines, 3))
        Fail("the counter shows 000 to the level's mines, got '" + counter + "'");
    if (counter != Padded(std::max(0, level.mines - flags), 3))
        Fail("the counter shows the mines less the flags on the board, got '" + counter + "' with " +
             std::to_string(flags) + " flags");
    if (ShownNumber(*Form1->Image2, 4) != Padded(std::min(Board->seconds, 9999), 4))
        Fail("the clock shows the seconds, up to 9999");

    // Until the first accepted press of a game no timer runs; once the
    // clock runs its timer does.
    if (Board->gameOver == 0 && Board->running == 0 &&
        (Form1->Timer1->Enabled() || clock.Running(*Form1->Timer1) || Board->seconds != 0))
        Fail("a new game's clock stands at 0 with no timer");
    if (Board->running != 0 && Board->seconds < 9999 && !clock.Running(*Form1->Timer1))
        Fail("a running clock has its timer until it stands at 9999");
    if (Board->seconds > 9999)
        Fail("the clock stops at 9999");

    const bool newGame = action == TAction::NewGame || action == TAction::Level;
    if (lost && !newGame) {
        // A lost game takes no input; the clock makes its one last step.
        if (Board->gameOver == 0 || !(Board->Picture() == boardAtLoss) ||
            !(Form1->Image1->Picture() == counterAtLoss) || !SameCells(Board->grid, gridAtLoss))
            Fail("a lost game takes no input but a new game");
        if (Board->seconds > secondsAtLoss + 1 || (Board->seconds > secondsAtLoss && clock.Running(*Form1->Timer1)))
            Fail("the clock stops at its next step after a loss");
    }
    if (Board->gameOver != 0 && !lost) {
        lost = true;
        ++losses;
        secondsAtLoss = Board->seconds;
        boardAtLoss = Board->Picture();
        counterAtLoss = Form1->Image1->Picture();
        gridAtLoss = Board->grid;
    }
    lost = Board->gameOver != 0;
    mostOpened = std::max(mostOpened, opened);
}
