#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"

// The about box: the program's icon, name and version, a link to the
// maker's page, and the note that the program and its code are free to use.
class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* owner);
    ~TAboutBox() override;

    TPanel* InfoPanel;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* MakerLink;  // the maker's address and the release's date
    TLabel* FreeUseNote;
    TButton* OKButton;

    void MakerLinkClick(TObject* Sender);

private:
    // A label that sizes itself to its caption; the designed size is where
    // a wrapping label keeps its width.
    TLabel* NewLabel(int left, int top, int width, int height, std::string caption, bool wordWrap = false);
};

// The link's text: the maker's address, two spaces, the month and year of the release.
std::string CopyrightText();
