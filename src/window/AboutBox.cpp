#include "AboutBox.h"

#include "platform/Shell.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <string>
#include <utility>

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

    InfoPanel = new TPanel(this);
    InfoPanel->SetBounds(11, 8, 278, 134);
    InfoPanel->BevelOuter = TBevelCut::bvLowered;
    InfoPanel->BevelInner = TBevelCut::bvRaised;
    InfoPanel->BevelWidth = 1;
    InfoPanel->Color = Color;
    InfoPanel->SetParent(this);

    ProgramIcon = new TImage(this);
    ProgramIcon->SetBounds(8, 8, 33, 33);
    ProgramIcon->Picture() = ::ProgramIcon();
    ProgramIcon->SetParent(InfoPanel);

    ProductName = NewLabel(54, 14, 36, 13, "DreloO");
    Version = NewLabel(54, 28, 48, 13, "wersja 1.0");
    MakerLink = NewLabel(8, 58, 154, 13, CopyrightText());
    TFont link = MakerLink->Font();
    link.Underline = true;
    MakerLink->SetFont(link);
    MakerLink->Cursor = TCursor::crHandPoint;
    MakerLink->OnClick = [this](TObject* s) { MakerLinkClick(s); };
    FreeUseNote = NewLabel(8, 85, 199, 13, "Program i kod do ogólnego  wykorzystania", true);

    OKButton = new TButton(this);
    OKButton->SetBounds(100, 147, 75, 25);
    OKButton->Caption = "OK";
    OKButton->Default = true;
    OKButton->ModalResult = mrOk;
    OKButton->SetParent(this);
}

TAboutBox::~TAboutBox() = default;

TLabel* TAboutBox::NewLabel(int left, int top, int width, int height, std::string caption, bool wordWrap)
{
    auto* label = new TLabel(this);
    label->SetBounds(left, top, width, height);
    label->SetWordWrap(wordWrap);
    label->SetCaption(std::move(caption));
    label->SetParent(InfoPanel);
    return label;
}

void TAboutBox::MakerLinkClick(TObject*)
{
    Shell::Open(this, std::string(VersionInfo::MakerAddress));
}
