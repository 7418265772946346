#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

TEST(BitmapTest, CopyRectClipsAtBothBitmapsEdges)
{
    TBitmap source(4, 4, clRed);
    source.SetPixel(0, 0, clBlue);
    source.SetPixel(3, 3, clLime);

    struct Case {
        int x, y;
        TRect from;
        TRect changed;  // the area of the target that turns to the source
    };
    const Case cases[] = {
        {-2, -2, {0, 0, 4, 4}, {0, 0, 2, 2}},  // hangs over the top-left
        {8, 8, {0, 0, 4, 4}, {8, 8, 2, 2}},    // hangs over the bottom-right
        {2, 3, {-1, -1, 3, 3}, {3, 4, 2, 2}},  // the source area starts outside the source
        {20, 0, {0, 0, 4, 4}, {0, 0, 0, 0}},   // entirely outside
    };
    for (const Case& c : cases) {
        TBitmap target(10, 10, clWhite);
        target.CopyRect(c.x, c.y, source, c.from);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = c.changed.Contains(x, y);
                EXPECT_EQ(target.Pixel(x, y) != clWhite, inside) << x << "," << y;
            }
    }
    TBitmap target(10, 10, clWhite);
    target.CopyRect(8, 8, source, source.Bounds());
    EXPECT_EQ(target.Pixel(8, 8), clBlue);
    target.CopyRect(-3, -3, source, source.Bounds());
    EXPECT_EQ(target.Pixel(0, 0), clLime);
}

// Resizing rearranges the rows in place, in either direction, so each way
// of changing the row length is a case; the last ones go back to a larger
// size whose old pixels must not come back.
TEST(BitmapTest, ResizingKeepsTheSharedPixelsAndWhitensTheNewOnes)
{
    // The sizes in turn, from a 7 x 5 picture with a colour of its own on every pixel.
    using Sizes = std::vector<std::pair<int, int>>;
    const Sizes cases[] = {
        {{5, 1}}, {{9, 8}}, {{3, 9}}, {{2, 2}}, {{7, 5}}, {{0, 0}},
        {{2, 2}, {7, 5}}, {{3, 1}, {9, 2}}, {{1, 4}, {7, 5}},
    };
    const auto colourAt = [](int x, int y) {
        return TColor{static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 40), 7};
    };
    for (const Sizes& sizes : cases) {
        TBitmap b(7, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                b.SetPixel(x, y, colourAt(x, y));
        int keptW = 7;
        int keptH = 5;
        for (auto [w, h] : sizes) {
            b.SetSize(w, h);
            keptW = std::min(keptW, w);
            keptH = std::min(keptH, h);
        }
        const auto [w, h] = sizes.back();
        ASSERT_EQ(b.Width(), w);
        ASSERT_EQ(b.Height(), h);
        EXPECT_EQ(b.BytesPerLine() % 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(b.Pixel(x, y), x < keptW && y < keptH ? colourAt(x, y) : clWhite)
                    << x << "," << y << " after resizing to " << w << " x " << h;
    }
}

TEST(MenuTest, AccessKeysSkipLettersTakenInTheSameMenuAndNonAsciiLetters)
{
    TMainMenu menu(nullptr);
    auto add = [&](TMenuItem& under, const char* caption) {
        auto* item = new TMenuItem(&menu);
        item->Caption = caption;
        under.Add(item);
        return item;
    };
    TMenuItem* top = add(menu.Items(), "Plik");
    TMenuItem* a = add(*top, "Pole");
    TMenuItem* b = add(*top, "Pole 2");  // P and o are taken by then
    TMenuItem* line = add(*top, "-");
    TMenuItem* c = add(*top, "Ąą1");
    TMenuItem* d = add(*top, "Po");       // every letter taken
    TMenuItem* other = add(menu.Items(), "Pomoc");  // another menu: P is free there
    menu.AssignAccessKeys();
    EXPECT_EQ(a->AccessKeyIndex(), 0);
    EXPECT_EQ(b->AccessKeyIndex(), 1);
    EXPECT_EQ(line->AccessKeyIndex(), -1);
    EXPECT_EQ(c->Caption[static_cast<std::size_t>(c->AccessKeyIndex())], '1');
    EXPECT_EQ(d->AccessKeyIndex(), -1);
    EXPECT_EQ(top->AccessKeyIndex(), 0);
    EXPECT_EQ(other->AccessKeyIndex(), 1);  // the bar's own P went to "Plik"
}

TEST(MenuTest, MarkedCaptionPutsTheMarkerBeforeTheAccessKeyAndDoublesAmpersands)
{
    struct Case {
        const char* caption;
        const char* marked;
    };
    // Each caption is the first of its own menu, so it takes its first letter.
    const Case cases[] = {
        {"Gra", "&Gra"},
        {"Średniozaawansowany", "Ś&redniozaawansowany"},
        {"& i", "&& &i"},
        {"-", "-"},
    };
    for (const Case& c : cases) {
        TMainMenu menu(nullptr);
        auto* item = new TMenuItem(&menu);
        item->Caption = c.caption;
        menu.Items().Add(item);
        menu.AssignAccessKeys();
        EXPECT_EQ(item->MarkedCaption(), c.marked) << c.caption;
    }
}

TEST(MenuTest, ShortCutsAreNamedAsTheMenuShowsThem)
{
    const std::pair<TShortCut, const char*> cases[] = {
        {VK_F1, "F1"}, {VK_F2, "F2"}, {VK_F12, "F12"}, {0, ""}, {'A', ""}, {VK_F12 + 1, ""}};
    for (const auto& [shortCut, text] : cases)
        EXPECT_EQ(ShortCutToText(shortCut), text) << shortCut;
}

TEST(MenuTest, CheckMarksNeverAffectEachOtherAndClickingDoesNotCheck)
{
    TMainMenu menu(nullptr);
    TMenuItem a(nullptr), b(nullptr);
    a.GroupIndex = b.GroupIndex = 1;
    int clicks = 0;
    b.OnClick = [&] { ++clicks; };
    a.SetChecked(true);
    b.SetChecked(true);
    EXPECT_TRUE(a.Checked());
    b.SetChecked(false);
    b.Click();
    EXPECT_TRUE(a.Checked());
    EXPECT_FALSE(b.Checked());
    EXPECT_EQ(clicks, 1);
}

TEST(RandomTest, ASeedRepeatsItsSequenceAndDrawsStayInRange)
{
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 200; ++i)
            v.push_back(Rng::Random(30));
        return v;
    };
    Rng::SetSeed(7);
    const std::vector<int> first = draw();
    Rng::SetSeed(7);
    EXPECT_EQ(draw(), first);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 30);
    }
    EXPECT_EQ(Rng::Random(0), 0);
}

// A form's picture: its colour, then its controls in the order they were
// placed; a picture smaller than its control lets what lies under it show.
// The application, not the form, knows which form is the main one: closing
// that one ends the program, closing any other does not.
TEST(ApplicationTest, ClosingTheMainFormEndsTheProgramAndClosingAnotherDoesNot)
{
    TApplication application;
    TForm* main = nullptr;
    TForm* other = nullptr;
    application.CreateForm(main);
    application.CreateForm(other);
    other->Close();
    EXPECT_FALSE(application.Terminated());
    main->Close();
    EXPECT_TRUE(application.Terminated());
}

TEST(FormPictureTest, ControlsPaintInOrderAndSmallPicturesLetTheParentShow)
{
    TForm form(nullptr);
    form.Color = clSilver;
    form.SetClientSize(40, 20);
    TImage under(nullptr);
    under.SetBounds(0, 0, 30, 20);
    under.Picture() = TBitmap(30, 20, clRed);
    under.SetParent(&form);
    TImage over(nullptr);
    over.SetBounds(10, 0, 20, 20);
    over.Picture() = TBitmap(10, 10, clBlue);  // covers the top-left quarter of its control
    over.SetParent(&form);

    struct Probe {
        int x, y;
        TColor colour;
    };
    const Probe probes[] = {{5, 5, clRed}, {15, 5, clBlue}, {15, 15, clRed}, {25, 5, clRed}, {35, 5, clSilver}};
    for (const Probe& p : probes)
        EXPECT_EQ(form.ClientPicture().Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

    // Repainting a part hidden wholly by the upper picture keeps it on top.
    under.Picture().FillRect(under.Picture().Bounds(), clLime);
    under.Invalidate();
    const Probe after[] = {{5, 5, clLime}, {15, 5, clBlue}, {15, 15, clLime}, {35, 5, clSilver}};
    for (const Probe& p : after)
        EXPECT_EQ(form.ClientPicture().Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    over.SetVisible(false);
    EXPECT_EQ(form.ClientPicture().Pixel(15, 5), clLime);
}

// The hosts make a native button for every button on a form and read every
// label aloud, those on panels too, in the order they were placed.
TEST(ControlWalkTest, ControlsOfOneKindAreFoundOnNestedPanelsInPlacingOrder)
{
    TForm form(nullptr);
    TPanel outer(nullptr), inner(nullptr);
    TLabel title(nullptr), note(nullptr);
    TButton first(nullptr), second(nullptr), last(nullptr);
    title.SetCaption("Tytuł");
    note.SetCaption("Uwaga");
    // title, outer { first, inner { note, second } }, last
    const std::pair<TControl*, TWinControl*> placing[] = {{&title, &form}, {&outer, &form}, {&first, &outer},
                                                          {&inner, &outer}, {&note, &inner}, {&second, &inner},
                                                          {&last, &form}};
    for (const auto& [control, parent] : placing)
        control->SetParent(parent);

    EXPECT_EQ(ControlsOfKind<TButton>(form), (std::vector<TButton*>{&first, &second, &last}));
    EXPECT_EQ(ControlsOfKind<TPanel>(form), (std::vector<TPanel*>{&outer, &inner}));
    EXPECT_EQ(ControlsOfKind<TButton>(inner), (std::vector<TButton*>{&second}));
    EXPECT_EQ(LabelCaptions(form), (std::vector<std::string>{"Tytuł", "Uwaga"}));
}
