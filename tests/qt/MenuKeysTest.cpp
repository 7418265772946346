#include "HostFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace {

// A press and release of keys as the display server delivers them: to
// whichever widget has the keyboard, an open menu first.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

}  // namespace

class MenuKeysTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        mainWindow->MouseDown(TMouseButton::mbRight, 5, PanelHeight + 5);
        mainWindow->MouseUp(TMouseButton::mbRight, 5, PanelHeight + 5);
        ASSERT_TRUE(flagged());
    }

    // A fresh game has no flag: the one placed first tells whether F2 dealt.
    bool flagged() const { return mainWindow->Game()->Grid()[0][0].mark == TMark::Flag; }
    QString highlighted() const
    {
        const QAction* action = window().menuBar()->activeAction();
        return action ? action->text() : QString();
    }
};

TEST_F(MenuKeysTest, F2DealsNothingWhileTheKeysAreInTheMenuBarAndAGameOnceTheyLeaveIt)
{
    type(window(), Qt::Key_G, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+G opened no menu";
    type(window(), Qt::Key_F2);
    EXPECT_TRUE(flagged()) << "F2 in the open menu dealt a game";

    type(window(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(highlighted(), "&Gra");
    type(window(), Qt::Key_F2);
    EXPECT_TRUE(flagged()) << "F2 on the menu's name dealt a game";
    EXPECT_EQ(highlighted(), "&Gra") << "F2 took the keys out of the bar";

    type(window(), Qt::Key_Escape);
    ASSERT_EQ(highlighted(), "");
    type(window(), Qt::Key_F2);
    EXPECT_FALSE(flagged()) << "F2 out of the bar dealt no game";
}

// Once out of the bar, the keys are the game's again: a pointer resting on
// a menu's name and leaving it does not hold F2 back.
TEST_F(MenuKeysTest, F2DealsAGameAfterThePointerCrossedTheBarOnceTheKeysLeftIt)
{
    type(window(), Qt::Key_G, Qt::AltModifier);
    type(window(), Qt::Key_Escape);
    type(window(), Qt::Key_Escape);
    ASSERT_EQ(highlighted(), "");
    QMenuBar& bar = *window().menuBar();
    const QPoint onName = bar.actionGeometry(bar.actions().first()).center();
    QMouseEvent move(QEvent::MouseMove, QPointF(onName), bar.mapToGlobal(QPointF(onName)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leave);
    type(window(), Qt::Key_F2);
    EXPECT_FALSE(flagged()) << "F2 dealt no game; the bar shows " << highlighted().toStdString();
}
