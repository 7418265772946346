#include "HostFixture.h"

#include "board/Levels.h"

#include <QAccessible>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What the platform's bridge does when a screen reader comes or goes.
void toolThere(bool there)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(there);
}

// What an assistive tool heard: the kind of each event and the name of
// what it was about, read when it came.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    std::string name;
    bool operator==(const Heard& o) const { return type == o.type && role == o.role && name == o.name; }
};

std::vector<Heard> heard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* about = event->accessibleInterface();
    // Only the parts of the game's picture: the widgets' own events are Qt's.
    if (about && !about->object())
        heard.push_back({event->type(), about->role(), about->text(QAccessible::Name).toStdString()});
}

std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << "{" << h.type << ", " << h.role << ", " << h.name << "}";
}

bool wasHeard(const Heard& event)
{
    return std::find(heard.begin(), heard.end(), event) != heard.end();
}

// What the game announced, in order: a notification shown, or on Qt 6.8
// the words that it tells.
std::vector<std::string> announced()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QAccessible::Event spoken = QAccessible::Announcement;
#else
    const QAccessible::Event spoken = QAccessible::ObjectShow;
#endif
    std::vector<std::string> said;
    for (const Heard& h : heard)
        if (h.type == spoken && h.role == QAccessible::Notification)
            said.push_back(h.name);
    return said;
}

// What follows the input event: the announcement waits for it to end.
void eventHandled()
{
    QCoreApplication::sendPostedEvents();
}

std::string nameOf(const QAccessibleInterface* part)
{
    return part ? part->text(QAccessible::Name).toStdString() : "(none)";
}

}  // namespace

class AccessibilityTest : public ActiveHostTest {
protected:
    void SetUp() override
    {
        ActiveHostTest::SetUp();
        TGrid layout(10, 10);
        layout[0][9].mine = 1;  // the top right corner
        layout[9][9].mine = 1;
        ASSERT_TRUE(mainWindow->PlayLayout(layout));
        client = QAccessible::queryAccessibleInterface(&view());
        ASSERT_NE(client, nullptr);
        heard.clear();
        previousHandler = QAccessible::installUpdateHandler(hear);
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previousHandler);
        toolThere(false);
        HostTest::TearDown();
    }

    QAccessibleInterface* board() const { return client->child(3); }
    QAccessibleInterface* cell(int col, int row) const { return board()->tableInterface()->cellAt(row, col); }
    const TCell& grid(int col, int row) const { return mainWindow->Game()->Grid()[row][col]; }
    std::string cellName(int col, int row) const { return mainWindow->Description().CellName({col, row}); }
    std::string statusName(TStatusPart part) const { return mainWindow->Description().StatusText(part); }

    QAccessibleInterface* client = nullptr;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

// The client holds the counter, the face and the clock, named by their
// values, then the board: a table of the level's rows and columns whose
// cells, in reading order, are named by their look and place, each where
// the picture shows it on the screen.
TEST_F(AccessibilityTest, TheClientIsTheStatusPanelsPartsAndTheBoardAsATableOfNamedCells)
{
    EXPECT_EQ(client->role(), QAccessible::Client);
    ASSERT_EQ(client->childCount(), 5);
    const TStatusPart status[] = {TStatusPart::Counter, TStatusPart::Face, TStatusPart::Clock};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* part = client->child(i);
        EXPECT_EQ(part->role(), QAccessible::StaticText);
        EXPECT_EQ(nameOf(part), statusName(status[i]));
        EXPECT_EQ(part->parent(), client);
        EXPECT_EQ(client->indexOfChild(part), i);
        const TRect place = mainWindow->StatusPlace(status[i]);
        EXPECT_EQ(part->rect(),
                  QRect(view().mapToGlobal(QPoint(place.left, place.top)), QSize(place.width, place.height)));
    }
    QAccessibleInterface* table = board();
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(nameOf(table), "Plansza");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 10);
    EXPECT_EQ(table->tableInterface()->columnCount(), 10);
    EXPECT_EQ(table->childCount(), 100);

    QAccessibleInterface* c = cell(4, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(table->child(1 * 10 + 4), c);
    EXPECT_EQ(table->indexOfChild(c), 14);
    EXPECT_EQ(c->parent(), table);
    EXPECT_EQ(c->role(), QAccessible::Cell);
    EXPECT_EQ(nameOf(c), cellName(4, 1));
    EXPECT_EQ(c->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(c->tableCellInterface()->columnIndex(), 4);
    const QRect shown(view().mapToGlobal(QPoint(4 * CellSize, PanelHeight + CellSize)), QSize(CellSize, CellSize));
    EXPECT_EQ(c->rect(), shown);
    EXPECT_EQ(client->childAt(shown.center().x(), shown.center().y()), table);
    EXPECT_EQ(table->childAt(shown.center().x(), shown.center().y()), c);
    ASSERT_NE(c->actionInterface(), nullptr);
    EXPECT_EQ(c->actionInterface()->actionNames(), QStringList({"odkryj", "oznacz"}));

    // Last, the announcement, hidden until the game has something to say.
    QAccessibleInterface* announcement = client->child(4);
    EXPECT_EQ(announcement->role(), QAccessible::Notification);
    EXPECT_EQ(announcement->parent(), client);
    EXPECT_EQ(nameOf(announcement), "");
    EXPECT_TRUE(announcement->state().invisible);
}

// A cell's actions are a click of the left button and of the right.
TEST_F(AccessibilityTest, ACellsActionsOpenAndMarkIt)
{
    cell(2, 3)->actionInterface()->doAction("oznacz");
    EXPECT_EQ(grid(2, 3).mark, TMark::Flag);
    cell(0, 9)->actionInterface()->doAction("odkryj");
    EXPECT_TRUE(grid(0, 9).opened);
    EXPECT_FALSE(grid(9, 9).opened) << "a mine opened";
    EXPECT_FALSE(mainWindow->Description().Lost());
}

// While a tool is there it hears each change: the cell and the counter by
// their new names, the cursor's cell as the focus, a loss as the board's
// description and the sad face, and a new deal as a new table.
TEST_F(AccessibilityTest, AToolHearsWhatChanges)
{
    toolThere(true);
    cell(2, 3)->actionInterface()->doAction("oznacz");
    EXPECT_EQ(cellName(2, 3), "flaga, wiersz 4, kolumna 3");
    EXPECT_TRUE(wasHeard({QAccessible::NameChanged, QAccessible::Cell, cellName(2, 3)}));
    EXPECT_TRUE(wasHeard({QAccessible::NameChanged, QAccessible::StaticText, statusName(TStatusPart::Counter)}));

    eventHandled();
    heard.clear();
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    EXPECT_EQ(heard, (std::vector<Heard>{{QAccessible::Focus, QAccessible::Cell, cellName(3, 3)}}));
    EXPECT_TRUE(cell(3, 3)->state().focused);
    EXPECT_FALSE(cell(2, 3)->state().focused);

    heard.clear();
    cell(9, 0)->actionInterface()->doAction("odkryj");
    ASSERT_TRUE(mainWindow->Description().Lost());
    EXPECT_EQ(statusName(TStatusPart::Face), "Buźka: smutek");
    EXPECT_TRUE(wasHeard({QAccessible::NameChanged, QAccessible::StaticText, statusName(TStatusPart::Face)}));
    EXPECT_TRUE(wasHeard({QAccessible::DescriptionChanged, QAccessible::Table, "Plansza"}));
    EXPECT_EQ(board()->text(QAccessible::Description).toStdString(), mainWindow->Description().LossText());

    heard.clear();
    mainWindow->ChooseLevel(TLevelId::Expert);
    EXPECT_TRUE(wasHeard({QAccessible::TableModelChanged, QAccessible::Table, "Plansza"}));
    EXPECT_EQ(board()->tableInterface()->columnCount(), 30);
    EXPECT_EQ(board()->tableInterface()->rowCount(), 16);
    EXPECT_EQ(nameOf(cell(29, 15)), cellName(29, 15));
    // Where the beginner's board had its fourth row's third cell.
    EXPECT_EQ(nameOf(cell(2, 1)), cellName(2, 1));
}

// The description is heard only while a tool is there: without one no
// change is worded, and none is sent.
TEST_F(AccessibilityTest, TheDescriptionIsHeardOnlyWhileAToolIsThere)
{
    EXPECT_EQ(mainWindow->Description().Listener(), nullptr) << "heard with no tool there";
    toolThere(true);
    EXPECT_NE(mainWindow->Description().Listener(), nullptr) << "not heard with a tool there";
    toolThere(false);
    EXPECT_EQ(mainWindow->Description().Listener(), nullptr) << "heard after the tool went";
    cell(2, 3)->actionInterface()->doAction("oznacz");
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    QTest::keyClick(window().windowHandle(), Qt::Key_Return);
    eventHandled();
    EXPECT_EQ(grid(2, 3).mark, TMark::Flag);
    EXPECT_TRUE(grid(3, 3).opened);
    EXPECT_EQ(heard, std::vector<Heard>{});
}

// One key is announced once, when it has been handled, with what it
// changed that the player needs to hear: the cursor's cell, the counter,
// the loss and the face that goes with it, or a new game and where the
// cursor stands in it. A move is told by the focus alone.
TEST_F(AccessibilityTest, OneKeyIsAnnouncedOnceWithWhatItChanged)
{
    toolThere(true);
    struct Case {
        const char* what;
        std::vector<Qt::Key> before;
        Qt::Key key;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"open", {}, Qt::Key_Return, {"puste."}},
        {"mark", {}, Qt::Key_M, {"flaga. Miny: 9."}},
        {"a mine", {Qt::Key_End}, Qt::Key_Return, {"wybuchła mina. Trafiona mina. Przegrana. Buźka: smutek."}},
        {"F2 after a loss",
         {Qt::Key_End, Qt::Key_Return},
         Qt::Key_F2,
         {"Nowa gra, 10 na 10, miny: 10. zakryte, wiersz 1, kolumna 10. Buźka: "
          "uśmiech."}},
        {"a move", {}, Qt::Key_Right, {}},
    };
    TGrid layout(10, 10);
    layout[0][9].mine = 1;
    layout[9][9].mine = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mainWindow->PlayLayout(layout));
        QTest::keyClick(window().windowHandle(), Qt::Key_Home, Qt::ControlModifier);
        for (const Qt::Key key : c.before)
            QTest::keyClick(window().windowHandle(), key);
        eventHandled();
        heard.clear();
        QTest::keyClick(window().windowHandle(), c.key);
        eventHandled();
        EXPECT_EQ(announced(), c.said);
        if (!c.said.empty()) {
            EXPECT_EQ(nameOf(client->child(4)), c.said.back());
        }
    }
}

// When the view takes the keys back, from the about box or another window,
// the tool hears that the cursor's cell has them.
TEST_F(AccessibilityTest, TheViewTakingTheKeysBackFocusesTheCursorsCell)
{
    toolThere(true);
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    view().clearFocus();
    eventHandled();
    heard.clear();
    view().setFocus();
    eventHandled();
    EXPECT_EQ(heard, (std::vector<Heard>{{QAccessible::Focus, QAccessible::Cell, cellName(1, 0)}}));
    EXPECT_EQ(client->focusChild(), cell(1, 0));
}

// The clock's ticks are read when asked for, never announced.
TEST_F(AccessibilityTest, TheClocksTicksAreNotAnnounced)
{
    toolThere(true);
    QTest::keyClick(window().windowHandle(), Qt::Key_Return);
    eventHandled();
    heard.clear();
    mainWindow->Clock().Tick();
    eventHandled();
    EXPECT_TRUE(wasHeard({QAccessible::NameChanged, QAccessible::StaticText, statusName(TStatusPart::Clock)}))
        << "the clock did not tick";
    EXPECT_EQ(announced(), std::vector<std::string>{});
}
