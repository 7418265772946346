#pragma once

// The game, headless, and the set-ups of its events, shared by the
// benchmarks of the native core and of the same core in WebAssembly.

#include "game/HeadlessGame.h"
#include "platform/Random.h"

// The game as the program starts it, headless, its clock turned by hand,
// its layouts the same in every run. Each benchmark program makes one in
// main, for the set-ups below to play on.
class TBenchGame : public THeadlessGame {
public:
    TBenchGame()
    {
        Rng::SetSeed(12345);
        Current() = this;
    }
    ~TBenchGame() { Current() = nullptr; }
    static TBenchGame*& Current()
    {
        static TBenchGame* game = nullptr;
        return game;
    }
};

constexpr TMouseButton Left = TMouseButton::mbLeft;
constexpr TMouseButton Right = TMouseButton::mbRight;

inline TMainWindow& Window() { return TBenchGame::Current()->Window(); }
inline const TGame& Game() { return TBenchGame::Current()->Game(); }

// The level a benchmark's argument names: its place in Levels.
inline TLevelId LevelArg(long long arg) { return LevelAt(static_cast<std::size_t>(arg)); }
inline void ChooseLevel(TLevelId level) { Window().ChooseLevel(level); }
// Another level to come from, so that the window changes size too.
inline TLevelId OtherLevel(TLevelId level)
{
    return level == TLevelId::Beginner ? TLevelId::Expert : TLevelId::Beginner;
}

inline int CellX(int col) { return Window().CellPlace({col, 0}).left + CellSize / 2; }
inline int CellY(int row) { return Window().CellPlace({0, row}).top + CellSize / 2; }

// The largest flood a real layout allows: every mine packed into the last
// rows, the press in the far corner, so that all the rest opens at once.
inline void LayPackedMines()
{
    const TLevel& level = Game().Level();
    TGrid layout(level.cols, level.rows);
    const int cells = level.cols * level.rows;
    for (int i = cells - level.mines; i < cells; ++i)
        layout[i / level.cols][i % level.cols].mine = 1;
    Window().PlayLayout(layout);
}

// Flags on the first cells, half as many as the level's mines (most of them
// wrong), for a loss to sort out; the first unflagged mine, for the press.
inline void FlagFirstCellsAndFindMine(int& mineCol, int& mineRow)
{
    const TLevel& level = Game().Level();
    for (int i = 0; i < level.mines / 2; ++i)
        Window().MouseDown(Right, CellX(i % level.cols), CellY(i / level.cols));
    const TGrid& grid = Game().Grid();
    mineCol = 0;
    mineRow = 0;
    while (grid[mineRow][mineCol].mine == 0 || grid[mineRow][mineCol].mark != TMark::None) {
        mineCol = (mineCol + 1) % level.cols;
        mineRow += mineCol == 0 ? 1 : 0;
    }
}

// Undoes a losing press so that the same press loses again: the layout as
// it stood before the loss goes back in play.
inline void TakeBackLoss(const TGrid& beforeLoss, int mineCol, int mineRow)
{
    Window().MouseUp(Left, CellX(mineCol), CellY(mineRow));
    Window().PlayLayout(beforeLoss);
}
