#pragma once

// The game, headless, and the set-ups of its events, shared by the
// benchmarks of the native core and of the same core in WebAssembly.

#include "ManualScheduler.h"
#include "board/Plansza.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "window/AboutBox.h"
#include "window/MainForm.h"

// The game as the program starts it, headless, its clock turned by hand.
struct THeadlessGame {
    TManualScheduler clock;
    TApplication app;
    THeadlessGame()
    {
        app.SetTitle("DreloT");
        app.CreateForm(Form1);
        app.CreateForm(AboutBox);
        Rng::SetSeed(12345);
    }
};

constexpr TMouseButton Left = TMouseButton::mbLeft;
constexpr TMouseButton Right = TMouseButton::mbRight;

inline void ChooseLevel(int level)
{
    TMenuItem* const items[] = {Form1->Pocztkujacy1, Form1->redniozaawansowany1, Form1->Ekspert1};
    items[level]->Click();
}

inline int CellX(int col) { return col * 16 + 5; }
inline int CellY(int row) { return PanelHeight + row * 16 + 5; }

// The largest flood a real layout allows: every mine packed into the last
// rows, the press in the far corner, so that all the rest opens at once.
inline void LayPackedMines()
{
    const TLevel& level = Board->Level();
    Board->gameOver = 0;
    Board->grid = TGrid(level.cols, level.rows);
    const int cells = level.cols * level.rows;
    for (int i = cells - level.mines; i < cells; ++i)
        Board->grid[i / level.cols][i % level.cols].mine = 1;
}

// Flags on the first cells, half as many as the level's mines (most of them
// wrong), for a loss to sort out; the first unflagged mine, for the press.
inline void FlagFirstCellsAndFindMine(int& mineCol, int& mineRow)
{
    const TLevel& level = Board->Level();
    for (int i = 0; i < level.mines / 2; ++i)
        Form1->MouseDown(Right, 0, CellX(i % level.cols), CellY(i / level.cols));
    mineCol = 0;
    mineRow = 0;
    while (Board->grid[mineRow][mineCol].mine == 0 || Board->grid[mineRow][mineCol].mark != markNone) {
        mineCol = (mineCol + 1) % level.cols;
        mineRow += mineCol == 0 ? 1 : 0;
    }
}

// Undoes a losing press so that the same press loses again.
inline void TakeBackLoss(int mineCol, int mineRow)
{
    Form1->MouseUp(Left, 0, CellX(mineCol), CellY(mineRow));
    Board->gameOver = 0;
    Board->grid[mineRow][mineCol].opened = 0;
}
