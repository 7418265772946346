#pragma once

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/Timer.h"

#include <cstdint>

class TPlansza;

// The main window: the menu, the status panel with the mine counter, the
// face and the clock, and the board below the panel.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    TMainMenu* MainMenu1;
    TMenuItem* Gra1;
    TMenuItem* Oprogramie1;
    TMenuItem* Nowa1;
    TMenuItem* N1;
    TMenuItem* Koniec1;
    TPanel* Panel1;
    TMenuItem* Pocztkujacy1;
    TMenuItem* redniozaawansowany1;
    TMenuItem* Ekspert1;
    TTimer* Timer1;
    TImage* cyfry;
    TImage* Image1;
    TImage* zasobnik;
    TImage* Image2;
    TImage* Buzka;
    TImage* Image4;
    TMenuItem* Inormacje1;

    // Draws value with leading zeros to digits places from the digit sheet;
    // a longer number runs on to the right and is clipped by the picture.
    void DrawNumber(int value, int digits, TCanvas& canvas);
    void ResetCounters();

    void FormCreate(TObject* Sender);
    void Pocztkujacy1Click(TObject* Sender);
    void redniozaawansowany1Click(TObject* Sender);
    void Ekspert1Click(TObject* Sender);
    void Koniec1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Panel1Resize(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Nowa1Click(TObject* Sender);
    void Inormacje1Click(TObject* Sender);

private:
    void ChooseLevel(std::uint8_t k);
    void StartNewGame();
    void DrawClock();
    TMenuItem* NewMenuItem(TMenuItem* under, const char* caption, int groupIndex, void (TForm1::*handler)(TObject*));
    TImage* NewPicture(TWinControl* parent, int left, int top, int width, int height);
};

extern TForm1* Form1;
extern std::uint8_t CurrentLevel;
extern TPlansza* Board;

// The status panel's height; the board lies right below it.
inline constexpr int PanelHeight = 51;
