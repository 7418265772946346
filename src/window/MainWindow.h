#pragma once

#include "BoardView.h"
#include "StatusPanel.h"
#include "board/Game.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

#include <memory>

// The main window: the menu, the status panel, and the board below it. It
// hands the board's presses and the clock's ticks to the game and shows
// what the game tells it on the board and the panel.
class TMainWindow : public TForm, private TGameListener {
public:
    explicit TMainWindow(TComponent* owner);
    ~TMainWindow() override;

    TMainMenu* MainMenu;
    TMenuItem* GameMenu;          // "Gra"
    TMenuItem* NewGameItem;       // "Nowa", F2
    TMenuItem* BeginnerItem;      // "Początkujacy"
    TMenuItem* IntermediateItem;  // "Średniozaawansowany"
    TMenuItem* ExpertItem;        // "Ekspert"
    TMenuItem* QuitSeparator;
    TMenuItem* QuitItem;          // "Koniec"
    TMenuItem* AboutMenu;         // "O programie"
    TMenuItem* AboutItem;         // "Inormacje"
    // The sheets that the pictures are copied from, hidden.
    TImage* DigitSheetImage;
    TImage* TileSheetImage;
    TImage* FaceSheetImage;
    TStatusPanel* StatusPanel;
    TTimer* ClockTimer;

    // The game and the board's picture, from the window's creation until it
    // closes; nullptr before and after.
    TGame* Game() const { return game.get(); }
    TBoardView* Board() const { return board; }

    // The dialog that "Inormacje" shows.
    void SetAboutBox(TForm* box) { aboutBox = box; }

    // Puts a board set by hand in play at the current level (see
    // TGame::SetLayout) and shows its marks.
    bool PlayLayout(const TGrid& layout);

    void WindowCreate(TObject* Sender);
    void WindowClose(TObject* Sender, TCloseAction& Action);
    void BeginnerClick(TObject* Sender);
    void IntermediateClick(TObject* Sender);
    void ExpertClick(TObject* Sender);
    void NewGameClick(TObject* Sender);
    void QuitClick(TObject* Sender);
    void AboutClick(TObject* Sender);
    void ClockTimerTick(TObject* Sender);

private:
    void ChooseLevel(TLevelId level);
    void StartNewGame(TLevelId level);
    void FitToLevel();
    void BoardPressed(TMouseButton button, int x, int y);
    void BoardReleased(int x, int y);
    TMenuItem* NewMenuItem(TMenuItem* under, const char* caption, int groupIndex,
                           void (TMainWindow::*handler)(TObject*));
    TImage* NewSheet(const TBitmap& sheet);

    // What the game tells, shown.
    void BoardDealt(const TLevel& level) override;
    void CellChanged(int col, int row, TCellLook look, int count) override;
    void CounterChanged(int minesLeft) override;
    void ClockChanged(int seconds) override;
    void ClockSwitched(bool on) override;
    void FaceChanged(TFace face) override;

    std::unique_ptr<TGame> game;
    TBoardView* board = nullptr;
    TForm* aboutBox = nullptr;
};
