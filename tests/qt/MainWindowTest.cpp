#include "HostFixture.h"

#include "qt/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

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

QColor colourOf(TColor c)
{
    return QColor(c.r, c.g, c.b);
}

}  // namespace

using MainWindowTest = HostTest;

// The menu bar is the game's menu as Qt shows it: the same items in the
// same order, each with its caption, the access key the game gave it as
// Qt's mnemonic, and its check mark. The captions and keys themselves are
// the core's tests' business.
TEST_F(MainWindowTest, TheMenuBarShowsTheGamesMenuWithItsAccessKeysAndF2)
{
    const auto expectShows = [](const QAction* action, const TMenuItem& item) {
        SCOPED_TRACE(item.Caption);
        if (item.IsLine()) {
            EXPECT_TRUE(action->isSeparator());
            return;
        }
        EXPECT_EQ(QString(action->text()).remove('&').toStdString(), item.Caption);
        const QChar key = QString::fromStdString(item.Caption.substr(0, item.AccessKeyIndex() + 1)).back();
        EXPECT_EQ(QKeySequence::mnemonic(action->text()).toString().toStdString(),
                  QKeySequence(Qt::ALT | Qt::Key(key.toUpper().unicode())).toString().toStdString());
        EXPECT_EQ(action->isChecked(), item.Checked());
    };
    const QList<QAction*> bar = window().menuBar()->actions();
    const std::vector<TMenuItem*>& menus = mainWindow->MenuBar().Items().Items();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const QAction* title = bar[static_cast<qsizetype>(i)];
        expectShows(title, *menus[i]);
        ASSERT_NE(title->menu(), nullptr);
        const QList<QAction*> actions = title->menu()->actions();
        const std::vector<TMenuItem*>& items = menus[i]->Items();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
        for (std::size_t j = 0; j < items.size(); ++j) {
            expectShows(actions[static_cast<qsizetype>(j)], *items[j]);
            const QKeySequence shortcut = items[j]->Caption == "Nowa" ? QKeySequence(Qt::Key_F2) : QKeySequence();
            EXPECT_EQ(actions[static_cast<qsizetype>(j)]->shortcut(), shortcut) << items[j]->Caption;
        }
    }
}

TEST_F(MainWindowTest, TheWindowIsFixedWithNoMaximiseButton)
{
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_EQ(window().windowTitle().toStdString(), mainWindow->Caption);
    EXPECT_EQ(QCoreApplication::applicationName(), "DreloT");
    EXPECT_FALSE(window().windowIcon().isNull());
}

TEST_F(MainWindowTest, LevelItemsResizeTheClientAreaAndKeepTheTopLeftCorner)
{
    QMenu* game = menuTitled(window().menuBar(), "&Gra");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(view().size(), QSize(160, 211));
    const QPoint corner = window().pos();
    struct Case {
        const char* item;
        QSize client;
    };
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    TGrid layout(10, 10);
    layout[0][0].mine = 1;
    ASSERT_TRUE(mainWindow->PlayLayout(layout));
    mainWindow->MouseDown(TMouseButton::mbLeft, 3 * CellSize + 5, PanelHeight + 2 * CellSize + 5);
    mainWindow->MouseUp(TMouseButton::mbLeft, 3 * CellSize + 5, PanelHeight + 2 * CellSize + 5);
    mainWindow->MouseDown(TMouseButton::mbLeft, 5, PanelHeight + 5);  // the mine
    mainWindow->MouseUp(TMouseButton::mbLeft, 5, PanelHeight + 5);
    ASSERT_EQ(mainWindow->Game()->State(), TGameState::Lost);
    ASSERT_EQ(mainWindow->Game()->Grid()[2][3].opened, 1);
    QTest::keyClick(&window(), Qt::Key_F2);
    EXPECT_EQ(mainWindow->Game()->State(), TGameState::Playing);
    EXPECT_EQ(mainWindow->Game()->Grid()[2][3].opened, 0);
}

TEST_F(MainWindowTest, TheWindowShowsTheGamesPicturePixelForPixel)
{
    // Change the board's picture and repaint it, as the game does.
    mainWindow->Board()->ShowCell(2, 3, TCellLook::Mine, 0);
    mainWindow->Board()->ShowChanges();
    const QImage image = shown();
    const TBitmap& client = mainWindow->ClientPicture();
    ASSERT_EQ(image.size(), QSize(client.Width(), client.Height()));
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), colourOf(client.Pixel(x, y))) << x << "," << y;
}

// Run once as is and once with QT_SCALE_FACTOR=2: every game pixel becomes a
// square block of identical device pixels.
TEST(Scaling, TheClientAreaIsScaledByAWholeNumberWithoutBlur)
{
    TApplication app(&testHost());
    TMainWindow* mainWindow = nullptr;
    app.CreateForm(mainWindow);
    mainWindow->Show();
    auto& win = *dynamic_cast<FormWindow*>(mainWindow->Handle());
    const QImage image = win.clientView()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const int factor = qRound(image.devicePixelRatio());
    RecordProperty("factor", factor);
    ASSERT_EQ(image.devicePixelRatio(), factor) << "the scale is a whole number";
    const TBitmap& client = mainWindow->ClientPicture();
    ASSERT_EQ(image.width(), client.Width() * factor);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), colourOf(client.Pixel(x / factor, y / factor))) << x << "," << y;
}
