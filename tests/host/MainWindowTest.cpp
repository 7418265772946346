/*
 * Checks the main window as Qt shows it: menu captions and check marks, the fixed frame, resizing
 * by level, the F2 key, and the drawn picture against the game's own bitmap. Most tests use the
 * shared fixture, which starts a fresh game for each of them, and reach the menus by their
 * captions. The scaling test makes its own application and looks at raw device pixels, so it holds
 * for any whole scale factor.
 */
#include "HostFixture.h"

#include "board/Plansza.h"
#include "qt/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Captions are compared with their "&" access-key marks, so "Gra" would not find "&Gra". Null if
// no entry matches or the entry opens no menu.
QMenu* menuTitled(QMenuBar* bar, const QString& title)
{
    for (QAction* a : bar->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

QAction* actionTitled(QMenu* menu, const QString& title)
{
    for (QAction* a : menu->actions())
        if (a->text() == title)
            return a;
    return nullptr;
}

// Gives an opaque colour, as pixelColor does for an RGB888 image without alpha, so the two can be
// compared directly.
QColor colourOf(TColor c)
{
    return QColor(c.r, c.g, c.b);
}

}  // namespace

using MainWindowTest = HostTest;

TEST_F(MainWindowTest, TheMenuBarCarriesTheCaptionsAccessKeysAndF2)
{
    QMenuBar* bar = window().menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&Gra");
    EXPECT_EQ(bar->actions()[1]->text(), "&O programie");
    QMenu* game = menuTitled(bar, "&Gra");
    ASSERT_NE(game, nullptr);
    QStringList texts;
    // Separators are written as "-" so that their place in the order is checked too.
    for (QAction* a : game->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, QStringList({"&Nowa", "&Początkujacy", "Ś&redniozaawansowany", "&Ekspert", "-", "&Koniec"}));
    EXPECT_EQ(actionTitled(game, "&Nowa")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(actionTitled(game, "&Początkujacy")->isChecked());
    EXPECT_FALSE(actionTitled(game, "Ś&redniozaawansowany")->isChecked());
    QMenu* about = menuTitled(bar, "&O programie");
    ASSERT_NE(about, nullptr);
    ASSERT_EQ(about->actions().size(), 1);
    EXPECT_EQ(about->actions()[0]->text(), "&Inormacje");
}

TEST_F(MainWindowTest, TheWindowIsFixedWithNoMaximiseButton)
{
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_EQ(window().windowTitle().toStdString(), Form1->Caption);
    EXPECT_EQ(QCoreApplication::applicationName(), "DreloT");
    EXPECT_FALSE(window().windowIcon().isNull());
}

TEST_F(MainWindowTest, LevelItemsResizeTheClientAreaAndKeepTheTopLeftCorner)
{
    QMenu* game = menuTitled(window().menuBar(), "&Gra");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(view().size(), QSize(160, 211));
    // Taken before the first change of level, so a drift at any step shows up against the starting
    // place.
    const QPoint corner = window().pos();
    struct Case {
        const char* item;
        QSize client;
    };
    // The game starts at the beginner level, so that one comes last and each choice is a real
    // change: the client area goes from 160x211 to 480x307, then 256x307, and back to 160x211. The
    // check after the loop relies on ending there.
    const Case cases[] = {{"&Ekspert", {480, 307}}, {"Ś&redniozaawansowany", {256, 307}},
                          {"&Początkujacy", {160, 211}}};
    for (const Case& c : cases) {
        QAction* action = actionTitled(game, c.item);
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(view().size(), c.client) << c.item;
        EXPECT_EQ(window().pos(), corner) << c.item;
        EXPECT_TRUE(action->isChecked()) << c.item;
        for (QAction* other : game->actions()) {
            if (other != action) {
                EXPECT_FALSE(other->isChecked()) << other->text().toStdString();
            }
        }
    }
    // Choosing the checked level again keeps its check mark.
    actionTitled(game, "&Początkujacy")->trigger();
    EXPECT_TRUE(actionTitled(game, "&Początkujacy")->isChecked());
}

TEST_F(MainWindowTest, F2StartsANewGame)
{
    window().activateWindow();
    // Qt runs a window's shortcuts only while that window is active, so without this wait the key
    // could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // Marks the game as finished with a cell opened; on a fresh board both values would be 0
    // already and the checks below would prove nothing.
    Board->gameOver = 1;
    Board->grid[2][3].opened = 1;
    QTest::keyClick(&window(), Qt::Key_F2);
    EXPECT_EQ(Board->gameOver, 0);
    EXPECT_EQ(Board->grid[2][3].opened, 0);
}

TEST_F(MainWindowTest, TheWindowShowsTheGamesPicturePixelForPixel)
{
    // Change the board's picture and repaint it, as the game does.
    Board->CopyTile(tileMine, 2, 3);
    Board->Repaint();
    // The image is brought back to one pixel per game pixel, so this comparison works at any scale
    // factor.
    const QImage image = shown();
    const TBitmap& client = Form1->ClientPicture();
    ASSERT_EQ(image.size(), QSize(client.Width(), client.Height()));
    // ASSERT stops at the first wrong pixel instead of reporting thousands.
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), colourOf(client.Pixel(x, y))) << x << "," << y;
}

// Run once as is and once with QT_SCALE_FACTOR=2: every game pixel becomes a
// square block of identical device pixels.
TEST(Scaling, TheClientAreaIsScaledByAWholeNumberWithoutBlur)
{
    TApplication app(&testHost());
    app.CreateForm(Form1);
    Form1->Show();
    auto& win = *dynamic_cast<FormWindow*>(Form1->Handle());
    // Kept in device pixels, unlike the fixture's shown(), which would shrink the blocks away.
    const QImage image = win.clientView()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const int factor = qRound(image.devicePixelRatio());
    // Puts the factor in the test report, where it tells which scale a run really had.
    RecordProperty("factor", factor);
    // A ratio of 1.5 rounds to 2 and fails here.
    ASSERT_EQ(image.devicePixelRatio(), factor) << "the scale is a whole number";
    const TBitmap& client = Form1->ClientPicture();
    ASSERT_EQ(image.width(), client.Width() * factor);
    // Dividing by the factor maps a block to its game pixel: at factor 2, device pixels (6, 4),
    // (7, 4), (6, 5) and (7, 5) must all have the colour of (3, 2). A blurred edge would differ in
    // at least one of them.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), colourOf(client.Pixel(x / factor, y / factor))) << x << "," << y;
}
