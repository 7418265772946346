#include "MainForm.h"

#include "AboutBox.h"
#include "board/Plansza.h"
#include "platform/Random.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <algorithm>
#include <string>

TForm1* Form1 = nullptr;
std::uint8_t CurrentLevel = 0;
TPlansza* Board = nullptr;

namespace {

constexpr int DigitW = 14;
constexpr int DigitH = 19;
// The clock has four places; it stops at the largest number they hold.
constexpr int ClockDigits = 4;
constexpr int ClockMax = 9999;

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    Caption = std::string(".:DreloT:.  ") + std::string(VersionInfo::MakerCredit);
    BorderStyle = TBorderStyle::bsSingle;
    Position = TPosition::poScreenCenter;
    Color = clBtnFace;
    Icon = ProgramIcon();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    MainMenu1 = new TMainMenu(this);
    Menu = MainMenu1;
    Gra1 = NewMenuItem(&MainMenu1->Items(), "Gra", 0, nullptr);
    Oprogramie1 = NewMenuItem(nullptr, "O programie", 0, nullptr);
    Nowa1 = NewMenuItem(Gra1, "Nowa", 0, &TForm1::Nowa1Click);
    Nowa1->ShortCut = VK_F2;
    N1 = NewMenuItem(nullptr, "-", 1, nullptr);
    Koniec1 = NewMenuItem(nullptr, "Koniec", 1, &TForm1::Koniec1Click);

    Panel1 = new TPanel(this);
    Panel1->Align = TAlign::alTop;
    Panel1->SetHeight(PanelHeight);
    Panel1->BevelOuter = TBevelCut::bvRaised;
    Panel1->BevelInner = TBevelCut::bvLowered;
    Panel1->BevelWidth = 4;
    Panel1->Color = clBtnFace;
    Panel1->SetParent(this);
    Panel1->OnResize = [this](TObject* s) { Panel1Resize(s); };

    Pocztkujacy1 = NewMenuItem(Gra1, "Początkujacy", 1, &TForm1::Pocztkujacy1Click);
    Pocztkujacy1->SetChecked(true);
    redniozaawansowany1 = NewMenuItem(Gra1, "Średniozaawansowany", 1, &TForm1::redniozaawansowany1Click);
    Ekspert1 = NewMenuItem(Gra1, "Ekspert", 1, &TForm1::Ekspert1Click);
    Gra1->Add(N1);
    Gra1->Add(Koniec1);
    MainMenu1->Items().Add(Oprogramie1);

    Timer1 = new TTimer(this);
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    cyfry = NewPicture(this, 0, 0, 140, 19);
    cyfry->Picture() = DigitSheet();
    cyfry->SetVisible(false);
    Image1 = NewPicture(Panel1, 10, 16, 3 * DigitW, DigitH);
    zasobnik = NewPicture(this, 0, 0, 112, 16);
    zasobnik->Picture() = TileSheet();
    zasobnik->SetVisible(false);
    Image2 = NewPicture(Panel1, 0, 16, 60, DigitH);
    Buzka = NewPicture(this, 0, 0, 51, 17);
    Buzka->Picture() = FaceSheet();
    Buzka->SetVisible(false);
    Image4 = NewPicture(Panel1, 0, 16, 17, 17);
    Inormacje1 = NewMenuItem(Oprogramie1, "Inormacje", 0, &TForm1::Inormacje1Click);

    MainMenu1->AssignAccessKeys();
    SetClientSize(Levels[0].cols * 16, Levels[0].rows * 16 + PanelHeight);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

TMenuItem* TForm1::NewMenuItem(TMenuItem* under, const char* caption, int groupIndex,
                               void (TForm1::*handler)(TObject*))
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

TImage* TForm1::NewPicture(TWinControl* parent, int left, int top, int width, int height)
{
    auto* image = new TImage(this);
    image->SetBounds(left, top, width, height);
    image->SetParent(parent);
    return image;
}

void TForm1::FormCreate(TObject*)
{
    Rng::Randomize();
    CurrentLevel = 0;
    SetClientSize(Levels[CurrentLevel].cols * 16, Levels[CurrentLevel].rows * 16 + Panel1->Height());
    Board = new TPlansza(this, this, 0, Panel1->Height(), zasobnik->Picture(), clSilver);
    Board->SetLevel(CurrentLevel);
    ResetCounters();
}

void TForm1::ChooseLevel(std::uint8_t k)
{
    CurrentLevel = k;
    Pocztkujacy1->SetChecked(k == 0);
    redniozaawansowany1->SetChecked(k == 1);
    Ekspert1->SetChecked(k == 2);
    StartNewGame();
}

void TForm1::StartNewGame()
{
    Board->gameOver = 0;
    Board->SetLevel(CurrentLevel);
    SetClientSize(Levels[CurrentLevel].cols * 16, Levels[CurrentLevel].rows * 16 + Panel1->Height());
    ResetCounters();
}

void TForm1::Pocztkujacy1Click(TObject*) { ChooseLevel(0); }
void TForm1::redniozaawansowany1Click(TObject*) { ChooseLevel(1); }
void TForm1::Ekspert1Click(TObject*) { ChooseLevel(2); }
void TForm1::Nowa1Click(TObject*) { StartNewGame(); }
void TForm1::Koniec1Click(TObject*) { Close(); }

void TForm1::Inormacje1Click(TObject*)
{
    // The dialog is modal; the clock goes on counting while it is shown.
    if (AboutBox)
        AboutBox->ShowModal();
}

void TForm1::FormClose(TObject*, TCloseAction&)
{
    // Every tick reads the board, so none may come once it is freed.
    Timer1->SetEnabled(false);
    delete Board;
    Board = nullptr;
}

void TForm1::DrawNumber(int value, int digits, TCanvas& canvas)
{
    std::string text = std::to_string(std::max(0, value));
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int d = text[i] - '0';
        canvas.CopyRect(DigitW * static_cast<int>(i), 0, cyfry->Picture(), TRect{DigitW * d, 0, DigitW, DigitH});
    }
}

void TForm1::DrawClock()
{
    DrawNumber(Board->seconds, ClockDigits, Image2->Canvas());
    Image2->Repaint();
}

void TForm1::ResetCounters()
{
    Image1->SetWidth(3 * DigitW);
    DrawNumber(Levels[CurrentLevel].mines, 3, Image1->Canvas());
    Image1->Repaint();
    DrawClock();
}

void TForm1::Timer1Timer(TObject*)
{
    if (Board->running == 0)
        Timer1->SetEnabled(false);
    if (Board->seconds < ClockMax)
        ++Board->seconds;
    // Held at its largest number, the clock would only draw the same picture
    // again every second. A later press wakes it for one tick, which stops
    // it again.
    if (Board->seconds == ClockMax)
        Timer1->SetEnabled(false);
    DrawClock();
}

void TForm1::Panel1Resize(TObject*)
{
    const int w = Panel1->ClientWidth();
    Image2->SetLeft(w - Image2->Width() - 4);
    Image4->SetLeft((w - Image4->Width()) / 2 - Image4->Width() / 2);
}
