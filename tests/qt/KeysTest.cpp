#include "HostFixture.h"

#include "qt/Input.h"

#include <QKeyEvent>
#include <QTest>

namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    std::optional<TKeyPress> expected;
};

bool same(const std::optional<TKeyPress>& a, const std::optional<TKeyPress>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->key == b->key && a->ctrl == b->ctrl && a->repeat == b->repeat;
}

}  // namespace

// Qt's keys as the board's: both Enter keys, M in either case without Ctrl
// or Alt, the context-menu key and Shift+F10; Ctrl and the auto-repeat
// kept; Alt's chords, F2, Escape and letters the board has no use for left
// to the window.
TEST(Keys, QtsKeysBecomeTheBoardsKeys)
{
    const KeyCase cases[] = {
        {Qt::Key_Left, Qt::NoModifier, false, TKeyPress{TKey::Left}},
        {Qt::Key_Right, Qt::KeypadModifier, false, TKeyPress{TKey::Right}},
        {Qt::Key_Up, Qt::NoModifier, true, TKeyPress{TKey::Up, false, true}},
        {Qt::Key_Down, Qt::ShiftModifier, false, TKeyPress{TKey::Down}},
        {Qt::Key_Home, Qt::ControlModifier, false, TKeyPress{TKey::Home, true}},
        {Qt::Key_End, Qt::NoModifier, false, TKeyPress{TKey::End}},
        {Qt::Key_PageUp, Qt::NoModifier, false, TKeyPress{TKey::PageUp}},
        {Qt::Key_PageDown, Qt::NoModifier, false, TKeyPress{TKey::PageDown}},
        {Qt::Key_Return, Qt::NoModifier, false, TKeyPress{TKey::Enter}},
        {Qt::Key_Enter, Qt::KeypadModifier, false, TKeyPress{TKey::Enter}},
        {Qt::Key_Space, Qt::NoModifier, true, TKeyPress{TKey::Space, false, true}},
        {Qt::Key_M, Qt::NoModifier, false, TKeyPress{TKey::Mark}},
        {Qt::Key_M, Qt::ShiftModifier, false, TKeyPress{TKey::Mark}},
        {Qt::Key_Menu, Qt::NoModifier, false, TKeyPress{TKey::ContextMenu}},
        {Qt::Key_F10, Qt::ShiftModifier, false, TKeyPress{TKey::ContextMenu}},
        {Qt::Key_M, Qt::ControlModifier, false, std::nullopt},
        {Qt::Key_M, Qt::AltModifier, false, std::nullopt},
        {Qt::Key_Left, Qt::AltModifier, false, std::nullopt},
        {Qt::Key_G, Qt::AltModifier, false, std::nullopt},
        {Qt::Key_F10, Qt::NoModifier, false, std::nullopt},
        {Qt::Key_F2, Qt::NoModifier, false, std::nullopt},
        {Qt::Key_Escape, Qt::NoModifier, false, std::nullopt},
        {Qt::Key_A, Qt::NoModifier, false, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
        EXPECT_TRUE(same(Input::keyPress(event), c.expected))
            << QKeySequence(c.key | c.modifiers).toString().toStdString() << (c.autoRepeat ? " repeated" : "");
    }
}

namespace {

// The key presses that reach the main window itself, past its view; the
// presses of Ctrl on its own, which the test's chords type too, left out.
class KeyWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Control)
            passed.push_back(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    std::vector<int> passed;
};

}  // namespace

class BoardKeysTest : public ActiveHostTest {
protected:
    void SetUp() override
    {
        ActiveHostTest::SetUp();
        ASSERT_TRUE(view().hasFocus()) << "the board's view has the keys";
        window().installEventFilter(&watch);
    }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window().windowHandle(), key, modifiers);
    }
    const TCell& cell(int col, int row) const { return mainWindow->Game()->Grid()[row][col]; }

    KeyWatch watch;
};

// The keys, typed as the display server delivers them, play the board:
// the cursor goes where they take it, M marks and Enter opens there.
TEST_F(BoardKeysTest, TheKeysMoveTheCursorMarkAndOpen)
{
    type(Qt::Key_Right);
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    EXPECT_EQ(mainWindow->Description().Cursor().col, 1);
    EXPECT_EQ(mainWindow->Description().Cursor().row, 2);
    type(Qt::Key_End);
    EXPECT_EQ(mainWindow->Description().Cursor().col, 9);
    type(Qt::Key_M);
    EXPECT_EQ(cell(9, 2).mark, TMark::Flag);
    type(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(mainWindow->Description().Cursor().row, 0);
    EXPECT_EQ(mainWindow->Description().Cursor().col, 0);
    type(Qt::Key_Return);
    const TCellLook opened = mainWindow->Description().Cell({0, 0}).look;
    EXPECT_TRUE(opened == TCellLook::Opened || opened == TCellLook::Exploded) << "Enter opened no cell";
    EXPECT_EQ(watch.passed, std::vector<int>{}) << "a board key went on to the window";
}

// A key the board does not use goes on to the window untouched: the menu
// bar hears Escape and Alt there.
TEST_F(BoardKeysTest, KeysTheBoardDoesNotUseGoOnToTheWindow)
{
    type(Qt::Key_A);
    type(Qt::Key_M, Qt::ControlModifier);
    type(Qt::Key_Escape);
    type(Qt::Key_Alt);
    EXPECT_EQ(watch.passed, (std::vector<int>{Qt::Key_A, Qt::Key_M, Qt::Key_Escape, Qt::Key_Alt}));
    EXPECT_EQ(cell(0, 0).mark, TMark::None) << "Ctrl+M marked";
}
