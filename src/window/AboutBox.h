#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"

// The about box: the program's icon, name and version, a link to the
// maker's page, and the note that the program and its code are free to use.
class TAboutBox final : public TForm {
public:
    explicit TAboutBox(TComponent* owner);
    ~TAboutBox() override;

    // The parts as they stand, for those who look at the box or click it.
    const TPanel& InfoPanel() const { return *infoPanel; }
    const TLabel& ProductName() const { return *productName; }
    const TLabel& Version() const { return *version; }
    const TLabel& MakerLink() const { return *makerLink; }
    const TLabel& FreeUseNote() const { return *freeUseNote; }
    const TButton& OKButton() const { return *okButton; }

private:
    void MakerLinkClick();

    // A label that sizes itself to its caption; the designed size is where
    // a wrapping label keeps its width.
    TLabel* NewLabel(int left, int top, int width, int height, std::string caption, bool wordWrap = false);

    TPanel* infoPanel = nullptr;
    TImage* icon = nullptr;
    TLabel* productName = nullptr;
    TLabel* version = nullptr;
    TLabel* makerLink = nullptr;  // the maker's address and the release's date
    TLabel* freeUseNote = nullptr;
    TButton* okButton = nullptr;
};

// The link's text: the maker's address, two spaces, the month and year of the release.
std::string CopyrightText();
