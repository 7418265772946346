// Plays a few scripted games headless through the fuzzer's driver, with its
// rules checked after every event: memcheck runs this in the test suite.
//
//   scripted_game                   plays the scripts
//   scripted_game --write-seeds DIR writes them as the fuzzer's seed inputs
//   scripted_game FILE...           replays fuzzer inputs (a crash it found)

#include "GameDriver.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using E = TGameEvent;
constexpr TMouseButton Left = TMouseButton::mbLeft;
constexpr TMouseButton Right = TMouseButton::mbRight;
constexpr TMouseButton Middle = TMouseButton::mbMiddle;

struct TScript {
    const char* name;
    TGamePlay play;
};

void Click(std::vector<E>& events, TMouseButton button, int col, int row)
{
    events.push_back(E::Pointer(TAction::Press, button, TWhere::Board, col, row));
    events.push_back(E::Pointer(TAction::Release, button, TWhere::Board, col, row));
}

// Every level: a few marks, then left clicks over the whole board row by
// row, which floods and sooner or later finds a mine; clicks after the loss
// must change nothing.
TGamePlay Sweep()
{
    TGamePlay play{20240601u, {}};
    auto& ev = play.events;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        ev.push_back(E::Level(LevelAt(i)));
        for (int k = 0; k < 3; ++k)
            Click(ev, Right, 2, 2);
        Click(ev, Right, 4, 1);
        for (int row = 0; row < Levels[i].rows; ++row) {
            for (int col = 0; col < Levels[i].cols; col += 3)
                Click(ev, Left, col, row);
            ev.push_back(E::Wait(700));
        }
        Click(ev, Right, 0, 0);
        Click(ev, Middle, 1, 1);
        ev.push_back(E::Wait(3000));
    }
    ev.push_back(E::NewGame());
    Click(ev, Left, 5, 5);
    return play;
}

// The pointer held by a left press: presses and releases anywhere go to the
// control it was pressed on, the hidden margin and far away included.
TGamePlay Capture()
{
    TGamePlay play{7u, {}};
    auto& ev = play.events;
    for (TLevelId level : {TLevelId::Beginner, TLevelId::Expert}) {
        ev.push_back(E::Level(level));
        ev.push_back(E::Pointer(TAction::Press, Left, TWhere::Board, 1, 1));
        ev.push_back(E::Pointer(TAction::Press, Right, TWhere::Margin, 1, 3));
        ev.push_back(E::Pointer(TAction::Press, Right, TWhere::Margin, 0, 4, 15));
        ev.push_back(E::Pointer(TAction::Press, Middle, TWhere::FarOut, 0x80, 0x7f));
        ev.push_back(E::Pointer(TAction::Press, Right, TWhere::FarOut, 0x40, 0x40));
        ev.push_back(E::Pointer(TAction::Press, Right, TWhere::Around, 250, 60));
        ev.push_back(E::Pointer(TAction::Release, Right, TWhere::FarOut, 0x7f, 0x80));
        ev.push_back(E::Pointer(TAction::Release, Left, TWhere::Margin, 1, 9, 15));
        // Held on the panel instead: the board gets nothing until the release.
        ev.push_back(E::Pointer(TAction::Press, Left, TWhere::Around, 40, 20));
        ev.push_back(E::Pointer(TAction::Press, Right, TWhere::Board, 3, 3));
        ev.push_back(E::Pointer(TAction::Release, Left, TWhere::Board, 3, 3));
        // Unheld presses off the board land on nothing.
        ev.push_back(E::Pointer(TAction::Press, Right, TWhere::Margin, 1, 0));
        ev.push_back(E::Pointer(TAction::Press, Left, TWhere::Around, 0, 0));
        ev.push_back(E::Pointer(TAction::Release, Left, TWhere::Around, 255, 255));
        ev.push_back(E::Busy(2500));
        ev.push_back(E::Wait(1000));
    }
    return play;
}

// More flags than mines, then flags turned into question marks and back to
// nothing: the counter stays within 000 and the mines.
TGamePlay Flags()
{
    TGamePlay play{99u, {}};
    auto& ev = play.events;
    for (int i = 0; i < 12; ++i)
        Click(ev, Right, i % 10, i / 10);
    for (int i = 0; i < 4; ++i)
        Click(ev, Right, i, 0);
    for (int i = 0; i < 2; ++i)
        Click(ev, Right, i, 0);
    ev.push_back(E::Wait(2000));
    ev.push_back(E::NewGame());
    ev.push_back(E::Level(TLevelId::Intermediate));
    Click(ev, Right, 15, 15);
    return play;
}

// The clock runs past its four places and stops at 9999; then the program
// quits, and nothing after that reaches it.
TGamePlay ClockAndQuit()
{
    TGamePlay play{3u, {}};
    auto& ev = play.events;
    ev.push_back(E::Level(TLevelId::Intermediate));
    ev.push_back(E::Wait(5000));
    Click(ev, Right, 8, 8);
    for (int i = 0; i < 31; ++i)
        ev.push_back(E::Wait(327000));
    ev.push_back(E::About());
    ev.push_back(E::Busy(4000));
    ev.push_back(E::Quit());
    Click(ev, Left, 0, 0);
    return play;
}

std::vector<TScript> Scripts()
{
    return {{"sweep", Sweep()}, {"capture", Capture()}, {"flags", Flags()}, {"clock-and-quit", ClockAndQuit()}};
}

int WriteSeeds(const std::string& dir)
{
    for (const TScript& s : Scripts()) {
        const std::vector<std::uint8_t> bytes = EncodePlay(s.play);
        std::ofstream out(dir + "/" + s.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), s.name);
            return 1;
        }
    }
    return 0;
}

int Replay(int count, char** files)
{
    for (int i = 0; i < count; ++i) {
        std::ifstream in(files[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", files[i]);
            return 1;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const TGamePlay play = DecodePlay(bytes.data(), bytes.size());
        TGameDriver game(play.seed);
        game.Play(play.events);
        std::printf("%s: %zu events, every rule held\n", files[i], play.events.size());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--write-seeds")
        return WriteSeeds(argv[2]);
    if (argc > 1)
        return Replay(argc - 1, argv + 1);

    int losses = 0;
    int mostOpened = 0;
    std::size_t events = 0;
    for (const TScript& s : Scripts()) {
        TGameDriver game(s.play.seed);
        game.Play(s.play.events);
        losses += game.Losses();
        mostOpened = std::max(mostOpened, game.MostOpened());
        events += s.play.events.size();
    }
    std::printf("%zu scripted events, %d games lost, up to %d cells opened in one game: every rule held\n",
                events, losses, mostOpened);
    // The scripts are only worth running while they still reach a loss and a flood.
    if (losses < 3 || mostOpened < 20) {
        std::fprintf(stderr, "the scripts no longer lose every level or flood an area\n");
        return 1;
    }
    return 0;
}
