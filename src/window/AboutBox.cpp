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

    infoPanel = new TPanel(this);
    infoPanel->SetBounds(11, 8, 278, 134);
    infoPanel->BevelOuter = TBevelCut::bvLowered;
    infoPanel->BevelInner = TBevelCut::bvRaised;
    infoPanel->BevelWidth = 1;
    infoPanel->Color = Color;
    infoPanel->SetParent(this);

    icon = new TImage(this);
    icon->SetBounds(8, 8, 33, 33);
    icon->Picture() = ProgramIcon();
    icon->SetParent(infoPanel);

    // "DreloO", not "DreloT", is the name the old game's box showed: keep it.
    productName = NewLabel(54, 14, 36, 13, "DreloO");
    version = NewLabel(54, 28, 48, 13, "wersja 1.0");
    makerLink = NewLabel(8, 58, 154, 13, CopyrightText());
    TFont link = makerLink->Font();
    link.Underline = true;
    makerLink->SetFont(link);
    makerLink->Cursor = TCursor::crHandPoint;
    makerLink->SetLinkAddress(std::string(VersionInfo::MakerAddress));
    makerLink->OnClick = [this] { MakerLinkClick(); };
    freeUseNote = NewLabel(8, 85, 199, 13, "Program i kod do ogólnego  wykorzystania", true);

    okButton = new TButton(this);
    okButton->SetBounds(100, 147, 75, 25);
    okButton->Caption = "OK";
    okButton->Default = true;
    okButton->ModalResult = mrOk;
    okButton->SetParent(this);
}

TAboutBox::~TAboutBox() = default;

TLabel* TAboutBox::NewLabel(int left, int top, int width, int height, std::string caption, bool wordWrap)
{
    auto* label = new TLabel(this);
    label->SetBounds(left, top, width, height);
    label->SetWordWrap(wordWrap);
    label->SetCaption(std::move(caption));
    label->SetParent(infoPanel);
    return label;
}

void TAboutBox::MakerLinkClick()
{
    Shell::Open(this, makerLink->LinkAddress());
}
