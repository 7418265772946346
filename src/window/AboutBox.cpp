#include "AboutBox.h"

#include "platform/Shell.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <string>
#include <utility>

TAboutBox* AboutBox = nullptr;

std::string CopyrightText()
{
    return std::string(VersionInfo::MakerAddress) + "  " + std::string(VersionInfo::ReleaseDate);
}

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner)
{
    Caption = "O programie...";
    BorderStyle = TBorderStyle::bsDialog;
    MinimizeButton = false;
    Position = TPosition::poScreenCenter;
    Color = clBtnFace;
    SetClientWidth(295);
    SetClientHeight(182);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(11, 8, 278, 134);
    Panel1->BevelOuter = TBevelCut::bvLowered;
    Panel1->BevelInner = TBevelCut::bvRaised;
    Panel1->BevelWidth = 1;
    Panel1->Color = Color;
    Panel1->SetParent(this);

    ProgramIcon = new TImage(this);
    ProgramIcon->SetBounds(8, 8, 33, 33);
    ProgramIcon->Picture() = ::ProgramIcon();
    ProgramIcon->SetParent(Panel1);

    ProductName = NewLabel(54, 14, 36, 13, "DreloO");
    Version = NewLabel(54, 28, 48, 13, "wersja 1.0");
    Copyright = NewLabel(8, 58, 154, 13, CopyrightText());
    TFont link = Copyright->Font();
    link.Underline = true;
    Copyright->SetFont(link);
    Copyright->Cursor = TCursor::crHandPoint;
    Copyright->OnClick = [this](TObject* s) { CopyrightClick(s); };
    Comments = NewLabel(8, 85, 199, 13, "Program i kod do ogólnego  wykorzystania", true);

    OKButton = new TButton(this);
    OKButton->SetBounds(100, 147, 75, 25);
    OKButton->Caption = "OK";
    OKButton->Default = true;
    OKButton->ModalResult = mrOk;
    OKButton->SetParent(this);
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

TLabel* TAboutBox::NewLabel(int left, int top, int width, int height, std::string caption, bool wordWrap)
{
    auto* label = new TLabel(this);
    label->SetBounds(left, top, width, height);
    label->SetWordWrap(wordWrap);
    label->SetCaption(std::move(caption));
    label->SetParent(Panel1);
    return label;
}

void TAboutBox::CopyrightClick(TObject*)
{
    Shell::Open(this, std::string(VersionInfo::MakerAddress));
}
