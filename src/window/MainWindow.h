#pragma once

#include "BoardCursor.h"
#include "BoardView.h"
#include "GameDescription.h"
#include "StatusPanel.h"
#include "board/Game.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

#include <array>
#include <memory>

// The main window: the menu, the status panel, and the board below it. It
// hands the board's presses and the clock's ticks to the game and shows
// what the game tells it on the board and the panel.
class TMainWindow final : public TForm, private TGameListener {
public:
    explicit TMainWindow(TComponent* owner);
    ~TMainWindow() override;

    // The player's choices, each made by its menu item as a click makes it.
    void ChooseNewGame();              // "Nowa"
    void ChooseLevel(TLevelId level);  // "Początkujacy", "Średniozaawansowany", "Ekspert"
    void Quit();                       // "Koniec"
    void ShowAbout();                  // "Inormacje"
    // What a button does to a cell, asked for by an assistive tool: a
    // press and a release there, as the mouse gives them. The keys' cursor
    // goes to the cell, shown only if the keys had shown it.
    void OpenCell(TCellPos cell);
    void MarkCell(TCellPos cell);

    // What the window shows and holds, read by whoever drives it without a
    // screen (tests, the fuzzer, the benchmarks).
    const TMainMenu& MenuBar() const { return *menuBar; }
    // Whether a level's item bears the check mark.
    bool Checked(TLevelId level) const;
    const TStatusPanel& Panel() const { return *panel; }
    // The panel itself, to show a face of one's own and see whether the
    // game paints over it.
    TStatusPanel& Panel() { return *panel; }
    const TTimer& Clock() const { return *clockTimer; }
    // The clock's timer itself, for a run on a real timer that cannot wait
    // whole seconds.
    TTimer& Clock() { return *clockTimer; }
    // The hidden tile sheet that the board copies its tiles from.
    TBitmap& TileSheetPicture();

    // The game and the board's picture, from the window's creation until it
    // closes; nullptr before and after. A new game goes through the window.
    const TGame* Game() const { return game.get(); }
    TBoardView* Board() const { return board; }

    // What a screen reader reads of the window.
    const TGameDescription& Description() const { return description; }
    TGameDescription& Description() { return description; }
    // Where each part stands in the client area.
    TRect CellPlace(TCellPos cell) const;
    TRect StatusPlace(TStatusPart part) const;

    // The dialog that "Inormacje" shows.
    void SetAboutBox(TForm* box) { aboutBox = box; }

    // Puts a board set by hand in play at the current level (see
    // TGame::SetLayout) and shows its marks.
    bool PlayLayout(const TGrid& layout);

private:
    void BuildMenu();
    TMenuItem& LevelItem(TLevelId level) const { return *levelItems[static_cast<std::size_t>(level)]; }
    void WindowCreate();
    void WindowClose();
    void LevelClick(TLevelId level);
    void NewGameClick();
    void AboutClick();
    void ClockTimerTick();
    void StartNewGame(TLevelId level);
    void FitToLevel();
    void BoardPressed(TMouseButton button, int x, int y);
    void BoardReleased(int x, int y);
    bool KeyPressed(const TKeyPress& press);
    void ClickCell(TGameButton button, TCellPos cell);
    void MoveCursor(TCellPos cell);
    TMenuItem* NewMenuItem(TMenuItem& under, const char* caption, int groupIndex, TNotifyEvent onClick);
    TImage* NewSheet(const TBitmap& sheet);

    // What the game tells, shown.
    void BoardDealt(const TLevel& level) override;
    void CellChanged(int col, int row, TCellLook look, int count) override;
    void CounterChanged(int minesLeft) override;
    void ClockChanged(int seconds) override;
    void ClockSwitched(bool on) override;
    void FaceChanged(TFace face) override;

    TMainMenu* menuBar = nullptr;
    TMenuItem* newGameItem = nullptr;  // "Nowa", F2
    std::array<TMenuItem*, Levels.size()> levelItems{};
    TMenuItem* quitItem = nullptr;   // "Koniec"
    TMenuItem* aboutItem = nullptr;  // "Inormacje"
    // The sheets that the pictures are copied from, hidden.
    TImage* digitSheet = nullptr;
    TImage* tileSheet = nullptr;
    TImage* faceSheet = nullptr;
    TStatusPanel* panel = nullptr;
    TTimer* clockTimer = nullptr;
    std::unique_ptr<TGame> game;
    TBoardView* board = nullptr;
    TForm* aboutBox = nullptr;
    TBoardCursor cursor;
    TGameDescription description;
};
