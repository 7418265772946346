// The game's heaviest events, each timed alone at every level, with nothing
// but the core and the standard library: built natively and with em++, so
// that the same events compare between the native core and WebAssembly.
// Prints one line per event and level: the median and the fastest run in
// microseconds.

#include "GameEvents.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 301;

// Times event once per run, prepare untimed before each.
void Time(const char* name, TLevelId level, const std::function<void()>& prepare, const std::function<void()>& event)
{
    std::vector<double> us;
    for (int i = 0; i < Runs; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        event();
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("%-14s %d %10.2f %10.2f\n", name, static_cast<int>(level), us[us.size() / 2], us.front());
}

void TimeLevel(TLevelId level)
{
    const TLevelId other = OtherLevel(level);
    Time("level_change", level, [other] { ChooseLevel(other); }, [level] { ChooseLevel(level); });

    ChooseLevel(level);
    Time("largest_flood", level, [] {
        Window().MouseUp(Left, CellX(0), CellY(0));
        LayPackedMines();
    }, [] { Window().MouseDown(Left, CellX(0), CellY(0)); });
    Window().MouseUp(Left, CellX(0), CellY(0));

    ChooseLevel(level);
    int mineCol = 0;
    int mineRow = 0;
    FlagFirstCellsAndFindMine(mineCol, mineRow);
    const TGrid beforeLoss = Game().Grid();
    Time("losing_press", level, [&] { TakeBackLoss(beforeLoss, mineCol, mineRow); },
         [&] { Window().MouseDown(Left, CellX(mineCol), CellY(mineRow)); });
    Window().MouseUp(Left, CellX(mineCol), CellY(mineRow));
    Window().ChooseNewGame();
}

}  // namespace

int main()
{
    TBenchGame game;
    std::printf("%-14s %s %10s %10s\n", "event", "level", "median_us", "fastest_us");
    for (std::size_t i = 0; i < Levels.size(); ++i)
        TimeLevel(LevelAt(i));
    return 0;
}
