// The about box as the core paints it: its labels in the built-in font, the
// link's cursor and click.

#include "platform/Shell.h"
#include "platform/SystemFont.h"
#include "platform/TextLayout.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"
#include "window/AboutBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The panel stands at (11, 8) of the dialog's client area.
constexpr int PanelLeft = 11;
constexpr int PanelTop = 8;

struct TPoint {
    int x, y;
};

class AboutBoxPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = std::make_unique<TAboutBox>(nullptr);
        desktop = Shell::SetOpenHandler([this](TForm* owner, const std::string& address) {
            EXPECT_EQ(owner, box.get());
            opened.push_back(address);
        });
    }
    void TearDown() override { Shell::SetOpenHandler(desktop); }

    // A point inside a label, in the dialog's client pixels.
    static TPoint Inside(const TLabel& label, int dx = 3, int dy = 5)
    {
        const TRect r = label.ClientRectOnForm();
        return {r.left + dx, r.top + dy};
    }

    std::unique_ptr<TAboutBox> box;
    std::vector<std::string> opened;
    Shell::TOpenHandler desktop;
};

// Writes text the way the font's glyphs say, pixel by pixel, without the
// canvas: what a label must show.
void PaintExpected(TBitmap& picture, const TLabel& label, bool underline)
{
    const TRect r = label.ClientRectOnForm();
    int penX = r.left;
    for (char32_t c : SystemFont::Decode(label.Caption())) {
        const TGlyph* glyph = SystemFont::Glyph(c, false);
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(c) << " of \"" << label.Caption()
                                  << "\" is not in the font";
        for (int y = 0; y < SystemFont::Height; ++y)
            for (int x = 0; x < glyph->advance; ++x)
                if (glyph->rows[y] >> x & 1u)
                    picture.SetPixel(penX + x, r.top + y, clWindowText);
        penX += glyph->advance;
    }
    if (underline)
        picture.FillRect(TRect{r.left, r.top + SystemFont::UnderlineRow, penX - r.left, 1}, clWindowText);
}

TEST_F(AboutBoxPictureTest, LabelsStandAtTheirPlacesSizedToTheirTextOnOneLine)
{
    struct TCase {
        const TLabel* label;
        int left, top;   // on the panel
        int boxWidth;    // the designed width the text must fit
    };
    const TCase cases[] = {{&box->ProductName(), 54, 14, 36},
                           {&box->Version(), 54, 28, 48},
                           {&box->MakerLink(), 8, 58, 278 - 8 - 2},
                           {&box->FreeUseNote(), 8, 85, 199}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label->Caption());
        EXPECT_EQ(c.label->Parent(), &box->InfoPanel());
        EXPECT_EQ(c.label->ClientRectOnForm().left, PanelLeft + c.left);
        EXPECT_EQ(c.label->ClientRectOnForm().top, PanelTop + c.top);
        EXPECT_EQ(c.label->Height(), SystemFont::Height) << "one line";
        EXPECT_EQ(c.label->Lines(), std::vector<std::string>{c.label->Caption()});
        EXPECT_LE(SystemFont::TextWidth(c.label->Caption(), false), c.boxWidth);
    }
    // Labels that do not wrap take their text's width; the comment keeps its box.
    for (const TLabel* l : {&box->ProductName(), &box->Version(), &box->MakerLink()})
        EXPECT_EQ(l->Width(), SystemFont::TextWidth(l->Caption(), false)) << l->Caption();
    EXPECT_EQ(box->FreeUseNote().Width(), 199);
    EXPECT_EQ(box->FreeUseNote().Caption(), "Program i kod do ogólnego  wykorzystania");
    EXPECT_EQ(box->MakerLink().Caption(), std::string(VersionInfo::MakerAddress) + "  " +
                                             std::string(VersionInfo::ReleaseDate));
}

// The whole client picture: the panel, its bevels and the icon as they are
// without the labels, and each label's text in the window-text colour, the
// link alone underlined.
TEST_F(AboutBoxPictureTest, ThePictureShowsTheTextsInTheFontAndTheLinkAloneUnderlined)
{
    const TBitmap shown = box->ClientPicture();
    const std::vector<const TLabel*> labels{&box->ProductName(), &box->Version(), &box->MakerLink(),
                                            &box->FreeUseNote()};
    // The labels taken out of the picture, as the panel's controls they are.
    std::size_t hidden = 0;
    for (TControl* c : box->InfoPanel().Controls())
        if (std::find(labels.begin(), labels.end(), dynamic_cast<const TLabel*>(c)) != labels.end()) {
            c->SetVisible(false);
            ++hidden;
        }
    ASSERT_EQ(hidden, labels.size());
    TBitmap expected = box->ClientPicture();
    for (const TLabel* l : labels)
        PaintExpected(expected, *l, l == &box->MakerLink());
    EXPECT_EQ(shown.Width(), 295);
    EXPECT_EQ(shown.Height(), 182);
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.Pixel(x, y) != expected.Pixel(x, y) && ++differing <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " differs";
    EXPECT_EQ(differing, 0);
}

TEST_F(AboutBoxPictureTest, ThePanelHasOnePixelBevelsAndTheIconAtItsOwnSize)
{
    const TBitmap& client = box->ClientPicture();
    EXPECT_EQ(client.Copy(TRect{PanelLeft + 8, PanelTop + 8, 32, 32}), ProgramIcon());
    EXPECT_EQ(client.Pixel(30, 8), clBtnShadow);       // outer lowered bevel, top
    EXPECT_EQ(client.Pixel(11, 60), clBtnShadow);      // and left
    EXPECT_EQ(client.Pixel(30, 141), clBtnHighlight);  // outer lowered bevel, bottom
    EXPECT_EQ(client.Pixel(288, 60), clBtnHighlight);  // and right
    EXPECT_EQ(client.Pixel(30, 9), clBtnHighlight);    // inner raised bevel, top
    EXPECT_EQ(client.Pixel(30, 140), clBtnShadow);     // inner raised bevel, bottom
    EXPECT_EQ(client.Pixel(30, 10), clBtnFace);        // and nothing more
    EXPECT_EQ(client.Pixel(150, 120), clBtnFace);
}

TEST_F(AboutBoxPictureTest, TheLinkAloneAsksForThePointingHand)
{
    const TRect link = box->MakerLink().ClientRectOnForm();
    struct TCase {
        int x, y;
        TCursor cursor;
    };
    const TCase cases[] = {{link.left, link.top, TCursor::crHandPoint},
                           {link.Right() - 1, link.Bottom() - 1, TCursor::crHandPoint},
                           {link.Right(), link.top + 5, TCursor::crDefault},
                           {link.left + 5, link.top - 1, TCursor::crDefault},
                           {Inside(box->FreeUseNote()).x, Inside(box->FreeUseNote()).y, TCursor::crDefault},
                           {Inside(box->ProductName()).x, Inside(box->ProductName()).y, TCursor::crDefault},
                           {2, 2, TCursor::crDefault}};
    for (const TCase& c : cases)
        EXPECT_EQ(box->CursorAt(c.x, c.y), c.cursor) << c.x << "," << c.y;
}

TEST_F(AboutBoxPictureTest, ALeftPressAndReleaseOnTheLinkOpensTheMakersPage)
{
    const TPoint link = Inside(box->MakerLink());
    const TPoint beside = Inside(box->FreeUseNote());
    struct TCase {
        const char* what;
        TMouseButton button;
        TPoint press, release;
        std::size_t opens;
    };
    const TCase cases[] = {{"left on the link", TMouseButton::mbLeft, link, link, 1},
                           {"released beside it", TMouseButton::mbLeft, link, beside, 0},
                           {"pressed beside it", TMouseButton::mbLeft, beside, link, 0},
                           {"right button", TMouseButton::mbRight, link, link, 0},
                           {"middle button", TMouseButton::mbMiddle, link, link, 0}};
    for (const TCase& c : cases) {
        opened.clear();
        box->MouseDown(c.button, c.press.x, c.press.y);
        box->MouseUp(c.button, c.release.x, c.release.y);
        EXPECT_EQ(opened.size(), c.opens) << c.what;
        if (c.opens == 1) {
            EXPECT_EQ(opened[0], VersionInfo::MakerAddress);
        }
    }
}

// A left press holds for the control under it until its release. A click
// on the link ends that hold: the next press beside it holds for the control
// under it, so its release on the link is no click. A press whose release
// never came (another window took the pointer) leaves no hold behind: the
// next press holds for the control under it.
TEST_F(AboutBoxPictureTest, AHoldEndsAtItsReleaseOrAtTheNextPress)
{
    const TPoint link = Inside(box->MakerLink());
    const TPoint beside = Inside(box->FreeUseNote());
    enum TStep { Press, Release };
    struct TCase {
        const char* what;
        std::vector<std::pair<TStep, TPoint>> steps;
        std::size_t opens;
    };
    const TCase cases[] = {
        {"the link's own release ends its hold", {{Press, link}, {Release, link}, {Press, beside}, {Release, link}}, 1},
        {"a lost release leaves no hold behind", {{Press, link}, {Press, beside}, {Release, link}}, 0},
    };
    for (const TCase& c : cases) {
        box = std::make_unique<TAboutBox>(nullptr);
        opened.clear();
        for (const auto& [step, at] : c.steps) {
            if (step == Press)
                box->MouseDown(TMouseButton::mbLeft, at.x, at.y);
            else
                box->MouseUp(TMouseButton::mbLeft, at.x, at.y);
        }
        EXPECT_EQ(opened.size(), c.opens) << c.what;
    }
}

}  // namespace
