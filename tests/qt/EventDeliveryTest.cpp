#include "HostFixture.h"


#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// Sends one mouse event as the display server's events reach the view: at
// a position in the view rounded to whole pixels, as Qt hands it to a
// widget, and at the exact position in the window, here `at` plus `fraction`.
void send(QWidget& target, QEvent::Type type, Qt::MouseButton button, QPoint at, QPointF fraction = {})
{
    Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (type == QEvent::MouseButtonRelease)
        held &= ~button;
    else
        held |= button;
    const QPointF exact = QPointF(at) + fraction;
    const QPointF inWindow = target.mapTo(target.window(), exact);
    QMouseEvent event(type, QPointF(exact.toPoint()), inWindow, target.mapToGlobal(exact), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
}

}  // namespace

class EventDeliveryTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_TRUE(mainWindow->PlayLayout(TGrid(10, 10)));  // no mines: every press is safe
        TBoardView& board = *mainWindow->Board();
        const TMouseEvent down = board.OnMouseDown;
        board.OnMouseDown = [this, down](TMouseButton b, int x, int y) {
            presses.push_back({b, x, y});
            down(b, x, y);
        };
        const TMouseEvent up = board.OnMouseUp;
        board.OnMouseUp = [this, up](TMouseButton b, int x, int y) {
            releases.push_back({b, x, y});
            up(b, x, y);
        };
    }

    struct Event {
        TMouseButton button;
        int x, y;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> presses;
    std::vector<Event> releases;
};

TEST_F(EventDeliveryTest, ADoubleClickArrivesAsASecondPress)
{
    const QPoint at = cellCentre(3, 2);
    send(view(), QEvent::MouseButtonPress, Qt::RightButton, at);
    send(view(), QEvent::MouseButtonRelease, Qt::RightButton, at);
    send(view(), QEvent::MouseButtonDblClick, Qt::RightButton, at);
    send(view(), QEvent::MouseButtonRelease, Qt::RightButton, at);
    const Event expected{TMouseButton::mbRight, at.x(), at.y() - PanelHeight};
    EXPECT_EQ(presses, std::vector<Event>({expected, expected}));
    EXPECT_EQ(releases.size(), 2u);
}

// Which of them the board takes is the form's rule; the view hands on
// every one, outside it too, in the board's own pixels.
TEST_F(EventDeliveryTest, EventsOffTheViewArriveInTheBoardsPixels)
{
    send(view(), QEvent::MouseButtonPress, Qt::LeftButton, cellCentre(1, 1));
    // Dragged off the window: a right click and the left release still reach
    // the board, in its own pixels.
    send(view(), QEvent::MouseButtonPress, Qt::RightButton, QPoint(400, -30));
    send(view(), QEvent::MouseButtonRelease, Qt::RightButton, QPoint(400, -30));
    send(view(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(-20, 5));
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1], (Event{TMouseButton::mbRight, 400, -30 - PanelHeight}));
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(releases[1], (Event{TMouseButton::mbLeft, -20, 5 - PanelHeight}));
}

// On a screen at two device pixels a game pixel, the pointer on the lower
// right device pixel of a game pixel's block is half a game pixel on, which
// Qt rounds up in the view's position: the press is still that pixel's, and
// so is one half a pixel left of and above the view, off the board.
TEST_F(EventDeliveryTest, ThePointerOnABlocksLastDevicePixelIsOnThatGamePixel)
{
    const QPointF half(0.5, 0.5);
    const QPoint lastOfFirstCell(15, PanelHeight + 15);
    send(view(), QEvent::MouseButtonPress, Qt::LeftButton, lastOfFirstCell, half);
    send(view(), QEvent::MouseButtonPress, Qt::RightButton, QPoint(-1, -1), half);
    send(view(), QEvent::MouseButtonRelease, Qt::RightButton, QPoint(-1, -1), half);
    send(view(), QEvent::MouseButtonRelease, Qt::LeftButton, lastOfFirstCell, half);
    const Event left{TMouseButton::mbLeft, 15, 15};
    const Event right{TMouseButton::mbRight, -1, -1 - PanelHeight};
    EXPECT_EQ(presses, std::vector<Event>({left, right}));
    EXPECT_EQ(releases, std::vector<Event>({right, left}));
}
