// A change on the screen is sent once per input event: the controls mark
// what they change, the form sends it once the event has been handled.
#include "game/RecordingWindow.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// A form with two pictures far apart, each filled afresh by Change, and a
// window that records what the form sends.
class ScreenUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetClientSize(100, 50);
        form.AttachHandle(std::make_unique<TRecordingWindow>(sent));
        for (TImage* image : {&left, &right}) {
            image->SetBounds(image == &left ? 10 : 70, image == &left ? 5 : 30, 20, 10);
            image->Picture() = TBitmap(20, 10, clWhite);
            image->SetParent(&form);
        }
        sent.clear();
    }

    // Both pictures change, each marked whole and in part (the part after
    // the whole on the left, before it on the right); nothing reaches the
    // screen while the event lasts.
    void Change()
    {
        for (TImage* image : {&left, &right})
            image->Picture().FillRect(image->Picture().Bounds(), clRed);
        left.Invalidate();
        left.Invalidate(TRect{2, 2, 4, 4});
        right.Invalidate(TRect{2, 2, 4, 4});
        right.Invalidate();
        EXPECT_TRUE(sent.empty()) << "sent while the event was being handled";
    }

    TUpdates sent;
    TForm form{nullptr};
    TImage left{nullptr};
    TImage right{nullptr};
};

}  // namespace

TEST_F(ScreenUpdateTest, EachInputEventSendsWhatItChangedOnceWhenHandled)
{
    left.OnMouseDown = [this](TMouseButton, int, int) { Change(); };
    left.OnMouseUp = [this](TMouseButton, int, int) { Change(); };
    form.OnKeyDown = [this](const TKeyPress&) {
        Change();
        return true;
    };
    TTimer timer(nullptr);
    timer.OnTimer = [this] { Change(); };
    timer.SetEnabled(true);
    TMenuItem item(nullptr);
    item.OnClick = [this] { Change(); };

    const std::pair<std::string, std::function<void()>> events[] = {
        {"press", [&] { form.MouseDown(TMouseButton::mbRight, 15, 10); }},
        {"release", [&] { form.MouseUp(TMouseButton::mbRight, 15, 10); }},
        {"key", [&] { form.KeyDown(TKeyPress{TKey::Space}); }},
        {"tick", [&] { timer.Tick(); }},
        {"menu", [&] { item.Click(); }},
    };
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        sent.clear();
        event();
        // One update, of the two pictures apart: the space between them did not change.
        EXPECT_EQ(sent, (TUpdates{{left.BoundsRect(), right.BoundsRect()}}));
        EXPECT_EQ(form.ClientPicture().Pixel(85, 35), clRed);
    }
}

// A change outside any event (the game being built, a test's direct call)
// has no end of an event to wait for.
TEST_F(ScreenUpdateTest, AChangeOutsideAnEventIsSentAtOnce)
{
    left.Invalidate();
    EXPECT_EQ(sent, (TUpdates{{left.BoundsRect()}}));
}

// A modal form's loop handles events of its own while the event that showed
// it is still being handled: what came before shows first, and each event
// of the loop sends its own changes.
TEST_F(ScreenUpdateTest, AModalLoopShowsWhatCameBeforeItAndSendsItsOwnEvents)
{
    TForm dialog(nullptr);
    dialog.SetClientSize(10, 10);
    TUpdates dialogSent;
    auto dialogWindow = std::make_unique<TRecordingWindow>(dialogSent);
    TTimer timer(nullptr);
    timer.OnTimer = [this] { right.Invalidate(); };
    timer.SetEnabled(true);
    dialogWindow->modalLoop = [&] {
        EXPECT_EQ(sent, (TUpdates{{left.BoundsRect()}}));
        timer.Tick();
        EXPECT_EQ(sent, (TUpdates{{left.BoundsRect()}, {right.BoundsRect()}}));
    };
    dialog.AttachHandle(std::move(dialogWindow));
    TMenuItem item(nullptr);
    item.OnClick = [&] {
        left.Invalidate();
        dialog.ShowModal();
    };
    item.Click();
    EXPECT_EQ(sent.size(), 2u);
}
