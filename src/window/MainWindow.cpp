#include "MainWindow.h"

#include "platform/Random.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <string>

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

}  // namespace

TMainWindow::TMainWindow(TComponent* owner) : TForm(owner)
{
    Caption = std::string(".:DreloT:.  ") + std::string(VersionInfo::MakerCredit);
    BorderStyle = TBorderStyle::bsSingle;
    Position = TPosition::poScreenCenter;
    Color = clBtnFace;
    Icon = ProgramIcon();
    OnCreate = [this](TObject* s) { WindowCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { WindowClose(s, a); };

    MainMenu = new TMainMenu(this);
    Menu = MainMenu;
    GameMenu = NewMenuItem(&MainMenu->Items(), "Gra", 0, nullptr);
    NewGameItem = NewMenuItem(GameMenu, "Nowa", 0, &TMainWindow::NewGameClick);
    NewGameItem->ShortCut = VK_F2;
    BeginnerItem = NewMenuItem(GameMenu, "Początkujacy", 1, &TMainWindow::BeginnerClick);
    BeginnerItem->SetChecked(true);
    IntermediateItem = NewMenuItem(GameMenu, "Średniozaawansowany", 1, &TMainWindow::IntermediateClick);
    ExpertItem = NewMenuItem(GameMenu, "Ekspert", 1, &TMainWindow::ExpertClick);
    QuitSeparator = NewMenuItem(GameMenu, "-", 1, nullptr);
    QuitItem = NewMenuItem(GameMenu, "Koniec", 1, &TMainWindow::QuitClick);
    AboutMenu = NewMenuItem(&MainMenu->Items(), "O programie", 0, nullptr);
    AboutItem = NewMenuItem(AboutMenu, "Inormacje", 0, &TMainWindow::AboutClick);
    MainMenu->AssignAccessKeys();

    ClockTimer = new TTimer(this);
    ClockTimer->SetInterval(1000);
    ClockTimer->OnTimer = [this](TObject* s) { ClockTimerTick(s); };

    DigitSheetImage = NewSheet(DigitSheet());
    TileSheetImage = NewSheet(TileSheet());
    FaceSheetImage = NewSheet(FaceSheet());
    StatusPanel = new TStatusPanel(this, DigitSheetImage->Picture(), FaceSheetImage->Picture());
    StatusPanel->SetParent(this);

    SetClientSize(LevelOf(TLevelId::Beginner).cols * CellSize, LevelOf(TLevelId::Beginner).rows * CellSize + PanelHeight);
}

TMainWindow::~TMainWindow() = default;

TMenuItem* TMainWindow::NewMenuItem(TMenuItem* under, const char* caption, int groupIndex,
                                    void (TMainWindow::*handler)(TObject*))
{
    auto* item = new TMenuItem(this);
    item->Caption = caption;
    item->GroupIndex = groupIndex;
    if (handler)
        item->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    if (under)
        under->Add(item);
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

void TMainWindow::WindowCreate(TObject*)
{
    Rng::Randomize();
    FitToLevel();
    board = new TBoardView(this, this, 0, PanelHeight, TileSheetImage->Picture(), clSilver);
    board->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int y) { BoardPressed(b, x, y); };
    board->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) { BoardReleased(x, y); };
    game = std::make_unique<TGame>(Rng::Random);
    game->Listen(*this);
    game->NewGame(TLevelId::Beginner);
}

void TMainWindow::ChooseLevel(TLevelId level)
{
    BeginnerItem->SetChecked(level == TLevelId::Beginner);
    IntermediateItem->SetChecked(level == TLevelId::Intermediate);
    ExpertItem->SetChecked(level == TLevelId::Expert);
    StartNewGame(level);
}

void TMainWindow::StartNewGame(TLevelId level)
{
    if (!game)
        return;  // closed
    game->NewGame(level);
    FitToLevel();
}

void TMainWindow::FitToLevel()
{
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

void TMainWindow::BeginnerClick(TObject*) { ChooseLevel(TLevelId::Beginner); }
void TMainWindow::IntermediateClick(TObject*) { ChooseLevel(TLevelId::Intermediate); }
void TMainWindow::ExpertClick(TObject*) { ChooseLevel(TLevelId::Expert); }
void TMainWindow::NewGameClick(TObject*) { StartNewGame(game ? game->LevelChosen() : TLevelId::Beginner); }
void TMainWindow::QuitClick(TObject*) { Close(); }

void TMainWindow::AboutClick(TObject*)
{
    // The dialog is modal; the clock goes on counting while it is shown.
    if (aboutBox)
        aboutBox->ShowModal();
}

void TMainWindow::WindowClose(TObject*, TCloseAction&)
{
    // Every tick reads the game, so none may come once it is gone.
    ClockTimer->SetEnabled(false);
    delete board;
    board = nullptr;
    game.reset();
}

void TMainWindow::ClockTimerTick(TObject*)
{
    if (game)
        game->Tick();
}

void TMainWindow::BoardPressed(TMouseButton button, int x, int y)
{
    game->Press(GameButton(button), TBoardView::CellAt(x, y));
    board->ShowChanges();
}

void TMainWindow::BoardReleased(int x, int y)
{
    game->Release(TBoardView::CellAt(x, y));
}

void TMainWindow::BoardDealt(const TLevel& level) { board->Deal(level); }

void TMainWindow::CellChanged(int col, int row, TCellLook look, int count)
{
    board->ShowCell(col, row, look, count);
}

void TMainWindow::CounterChanged(int minesLeft) { StatusPanel->ShowCounter(minesLeft); }
void TMainWindow::ClockChanged(int seconds) { StatusPanel->ShowClock(seconds); }
void TMainWindow::ClockSwitched(bool on) { ClockTimer->SetEnabled(on); }
void TMainWindow::FaceChanged(TFace face) { StatusPanel->ShowFace(face); }
