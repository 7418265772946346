#include "MainWindow.h"

#include "platform/Random.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <array>
#include <string>
#include <utility>

namespace {

TGameButton GameButton(TMouseButton button)
{
    switch (button) {
    case TMouseButton::mbLeft: return TGameButton::Left;
    case TMouseButton::mbRight: return TGameButton::Right;
    case TMouseButton::mbMiddle: return TGameButton::Middle;
    }
    return TGameButton::Middle;
}

// The level items in the game menu, one a level, in the order of Levels.
struct TLevelItem {
    TLevelId level;
    const char* caption;
};
constexpr std::array<TLevelItem, Levels.size()> LevelItems{{
    // "Początkujacy", without its "ą", is the old game's own spelling: keep it.
    {TLevelId::Beginner, "Początkujacy"},
    {TLevelId::Intermediate, "Średniozaawansowany"},
    {TLevelId::Expert, "Ekspert"},
}};

}  // namespace

TMainWindow::TMainWindow(TComponent* owner) : TForm(owner)
{
    Caption = std::string(".:DreloT:.  ") + std::string(VersionInfo::MakerCredit);
    BorderStyle = TBorderStyle::bsSingle;
    Position = TPosition::poScreenCenter;
    Color = clBtnFace;
    Icon = ProgramIcon();
    OnCreate = [this] { WindowCreate(); };
    OnClose = [this] { WindowClose(); };
    OnKeyDown = [this](const TKeyPress& press) { return KeyPressed(press); };
    BuildMenu();

    clockTimer = new TTimer(this);
    clockTimer->SetInterval(1000);
    clockTimer->OnTimer = [this] { ClockTimerTick(); };

    digitSheet = NewSheet(DigitSheet());
    tileSheet = NewSheet(TileSheet());
    faceSheet = NewSheet(FaceSheet());
    panel = new TStatusPanel(this, digitSheet->Picture(), faceSheet->Picture());
    panel->SetParent(this);
    FitToLevel();
}

// The window goes first, while the game and its description still stand:
// a host's window may read them as it goes (an assistive tool's bridge lets
// go of the description then).
TMainWindow::~TMainWindow()
{
    AttachHandle(nullptr);
}

void TMainWindow::BuildMenu()
{
    menuBar = new TMainMenu(this);
    Menu = menuBar;
    TMenuItem* gameMenu = NewMenuItem(menuBar->Items(), "Gra", 0, nullptr);
    newGameItem = NewMenuItem(*gameMenu, "Nowa", 0, [this] { NewGameClick(); });
    newGameItem->ShortCut = VK_F2;
    for (const TLevelItem& item : LevelItems)
        levelItems[static_cast<std::size_t>(item.level)] =
            NewMenuItem(*gameMenu, item.caption, 1, [this, level = item.level] { LevelClick(level); });
    LevelItem(TLevelId::Beginner).SetChecked(true);
    NewMenuItem(*gameMenu, "-", 1, nullptr);
    quitItem = NewMenuItem(*gameMenu, "Koniec", 1, [this] { Close(); });
    TMenuItem* aboutMenu = NewMenuItem(menuBar->Items(), "O programie", 0, nullptr);
    // "Inormacje", without its "f", is the old game's own spelling: keep it.
    aboutItem = NewMenuItem(*aboutMenu, "Inormacje", 0, [this] { AboutClick(); });
    menuBar->AssignAccessKeys();
}

TMenuItem* TMainWindow::NewMenuItem(TMenuItem& under, const char* caption, int groupIndex,
                                    TNotifyEvent onClick)
{
    auto* item = new TMenuItem(this);
    item->Caption = caption;
    item->GroupIndex = groupIndex;
    item->OnClick = std::move(onClick);
    under.Add(item);
    return item;
}

TImage* TMainWindow::NewSheet(const TBitmap& sheet)
{
    auto* image = new TImage(this);
    image->SetBounds(0, 0, sheet.Width(), sheet.Height());
    image->Picture() = sheet;
    image->SetVisible(false);
    image->SetParent(this);
    return image;
}

void TMainWindow::ChooseNewGame() { newGameItem->Click(); }
void TMainWindow::ChooseLevel(TLevelId level) { LevelItem(level).Click(); }
void TMainWindow::Quit() { quitItem->Click(); }
void TMainWindow::ShowAbout() { aboutItem->Click(); }

bool TMainWindow::Checked(TLevelId level) const
{
    return LevelItem(level).Checked();
}

TBitmap& TMainWindow::TileSheetPicture() { return tileSheet->Picture(); }

void TMainWindow::WindowCreate()
{
    Rng::Randomize();
    FitToLevel();
    board = new TBoardView(this, this, 0, PanelHeight, tileSheet->Picture(), clSilver);
    board->OnMouseDown = [this](TMouseButton b, int x, int y) { BoardPressed(b, x, y); };
    board->OnMouseUp = [this](TMouseButton, int x, int y) { BoardReleased(x, y); };
    game = std::make_unique<TGame>(Rng::Random);
    game->Listen(*this);
    game->NewGame(TLevelId::Beginner);
}

void TMainWindow::LevelClick(TLevelId level)
{
    for (const TLevelItem& item : LevelItems)
        LevelItem(item.level).SetChecked(item.level == level);
    StartNewGame(level);
}

void TMainWindow::NewGameClick() { StartNewGame(game ? game->LevelChosen() : TLevelId::Beginner); }

void TMainWindow::StartNewGame(TLevelId level)
{
    if (!game)
        return;  // closed
    game->NewGame(level);
    FitToLevel();
}

void TMainWindow::FitToLevel()
{
    // Before the game is made and after it is gone, the beginner's size.
    const TLevel& level = game ? game->Level() : LevelOf(TLevelId::Beginner);
    SetClientSize(level.cols * CellSize, level.rows * CellSize + PanelHeight);
}

bool TMainWindow::PlayLayout(const TGrid& layout)
{
    if (!game || !game->SetLayout(layout))
        return false;
    board->ShowChanges();
    return true;
}

void TMainWindow::AboutClick()
{
    // The dialog is modal; the clock goes on counting while it is shown.
    if (aboutBox)
        aboutBox->ShowModal();
}

void TMainWindow::WindowClose()
{
    // Every tick reads the game, so none may come once it is gone.
    clockTimer->SetEnabled(false);
    delete board;
    board = nullptr;
    game.reset();
}

void TMainWindow::ClockTimerTick()
{
    if (game)
        game->Tick();
}

void TMainWindow::BoardPressed(TMouseButton button, int x, int y)
{
    // The pointer takes over from the keys: their cursor goes, and the keys
    // go on from the pressed cell.
    board->HideCursor();
    const std::optional<TCellPos> cell = TBoardView::CellAt(x, y);
    if (cell && game->IsOnBoard(cell->col, cell->row))
        MoveCursor(*cell);
    game->Press(GameButton(button), cell);
    board->ShowChanges();
}

bool TMainWindow::KeyPressed(const TKeyPress& press)
{
    if (!game)
        return false;
    const std::optional<TBoardAction> action = cursor.Take(press, game->Level());
    if (!action)
        return false;
    switch (*action) {
    case TBoardAction::Moved:
        board->ShowCursor(cursor.Cell());
        board->ShowChanges();
        description.CursorMoved(cursor.Cell());
        break;
    case TBoardAction::Open: ClickCell(TGameButton::Left, cursor.Cell()); break;
    case TBoardAction::Mark: ClickCell(TGameButton::Right, cursor.Cell()); break;
    case TBoardAction::Held: break;
    }
    return true;
}

void TMainWindow::OpenCell(TCellPos cell)
{
    MoveCursor(cell);
    ClickCell(TGameButton::Left, cursor.Cell());
}

void TMainWindow::MarkCell(TCellPos cell)
{
    MoveCursor(cell);
    ClickCell(TGameButton::Right, cursor.Cell());
}

void TMainWindow::MoveCursor(TCellPos cell)
{
    if (!game)
        return;
    cursor.MoveTo(cell, game->Level());
    if (board->CursorCell())
        board->ShowCursor(cursor.Cell());
    description.CursorMoved(cursor.Cell());
}

// A press and its release on one cell, as a click of the mouse makes them.
void TMainWindow::ClickCell(TGameButton button, TCellPos cell)
{
    if (!game)
        return;
    game->Press(button, cell);
    board->ShowChanges();
    game->Release(cell);
}

void TMainWindow::BoardReleased(int x, int y)
{
    game->Release(TBoardView::CellAt(x, y));
}

TRect TMainWindow::CellPlace(TCellPos cell) const
{
    const TRect board = this->board ? this->board->ClientRectOnForm() : TRect{0, PanelHeight, 0, 0};
    return TBoardView::CellPlace(cell).Translated(board.left, board.top);
}

TRect TMainWindow::StatusPlace(TStatusPart part) const
{
    switch (part) {
    case TStatusPart::Counter: return panel->Counter().ClientRectOnForm();
    case TStatusPart::Clock: return panel->Clock().ClientRectOnForm();
    case TStatusPart::Face: return panel->Face().ClientRectOnForm();
    }
    return {};
}

void TMainWindow::BoardDealt(const TLevel& level)
{
    board->Deal(level);
    cursor.Fit(level);
    description.Dealt(level);
    description.CursorMoved(cursor.Cell());
}

void TMainWindow::CellChanged(int col, int row, TCellLook look, int count)
{
    board->ShowCell(col, row, look, count);
    description.CellChanged(col, row, look, count);
}

void TMainWindow::CounterChanged(int minesLeft)
{
    panel->ShowCounter(minesLeft);
    description.CounterChanged(minesLeft);
}

void TMainWindow::ClockChanged(int seconds)
{
    panel->ShowClock(seconds);
    description.ClockChanged(seconds);
}

void TMainWindow::ClockSwitched(bool on) { clockTimer->SetEnabled(on); }

void TMainWindow::FaceChanged(TFace face)
{
    panel->ShowFace(face);
    description.FaceChanged(face);
}
