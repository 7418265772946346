#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/HostKit.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A platform timer that is a flag, armed or not. Deliver is the platform's
// call at a period's end, which may come from a queue after the timer was
// stopped.
class FakeTimers : public THostTimers<bool> {
public:
    void Deliver(TTimer& timer) { PeriodEnded(timer); }
    bool Armed(TTimer& timer) { return timerSlots[&timer]; }

private:
    void Arm(TTimer&, bool& armed) override { armed = true; }
    void Disarm(bool& armed) override { armed = false; }
};

class FakeWindow : public TFormHandle {
public:
    void ClientSizeChanged() override {}
    void AreasChanged(const std::vector<TRect>&) override {}
    void Show() override {}
    void Hide() override {}
    TModalResult ShowModal() override { return mrOk; }
    void EndModal(TModalResult) override {}
};

// Writes down what the kit asks of its platform.
class FakeHost : public THostKit<FakeTimers> {
public:
    FakeHost() : THostKit([this](TForm*, const std::string& address) { opened.push_back(address); }) {}
    using THostKit::Timers;

    std::vector<std::string> opened;
    int windowsMade = 0;
    int loopsRun = 0;
    int loopsEnded = 0;

private:
    std::unique_ptr<TFormHandle> MakeWindow(TForm&) override
    {
        ++windowsMade;
        return std::make_unique<FakeWindow>();
    }
    void RunEvents(TForm&) override { ++loopsRun; }
    void EndEvents() override { ++loopsEnded; }
};

struct Ticks {
    explicit Ticks(TTimer& timer)
    {
        timer.OnTimer = [this] { ++count; };
    }
    int count = 0;
};

}  // namespace

TEST(HostKitTest, ATimerTicksOnlyWhileTheProgramRunsAndEndingItStopsEveryTimer)
{
    FakeHost host;
    TApplication application(&host);
    TTimer clock(nullptr);
    Ticks ticks(clock);
    clock.SetEnabled(true);
    EXPECT_TRUE(host.Timers().Armed(clock));
    host.Timers().Deliver(clock);
    EXPECT_EQ(ticks.count, 1);

    application.Terminate();
    EXPECT_FALSE(host.Timers().Armed(clock));
    EXPECT_EQ(host.loopsEnded, 1);
    // A period's end that the platform had already queued ticks nothing.
    host.Timers().Deliver(clock);
    EXPECT_EQ(ticks.count, 1);
    // Nor does a loop start for a program that has ended.
    TForm form(nullptr);
    host.Run(form);
    EXPECT_EQ(host.loopsRun, 0);
}

TEST(HostKitTest, SwitchingATimerOffDisarmsItAndOnArmsItAfresh)
{
    FakeHost host;
    TTimer clock(nullptr);
    clock.SetEnabled(true);
    clock.SetEnabled(false);
    EXPECT_FALSE(host.Timers().Armed(clock));
    clock.SetEnabled(true);
    EXPECT_TRUE(host.Timers().Armed(clock));
    TForm form(nullptr);
    host.Run(form);
    EXPECT_EQ(host.loopsRun, 1);
}

TEST(HostKitTest, ADialogsWindowIsMadeAtItsFirstShowingAndAMainWindowAtOnce)
{
    FakeHost host;
    TForm main(nullptr);
    TForm dialog(nullptr);
    dialog.BorderStyle = TBorderStyle::bsDialog;
    main.AttachHandle(host.CreateFormHandle(main));
    EXPECT_EQ(host.windowsMade, 1);
    dialog.AttachHandle(host.CreateFormHandle(dialog));
    EXPECT_EQ(host.windowsMade, 1);
    dialog.Handle()->Show();
    dialog.Handle()->Show();
    EXPECT_EQ(host.windowsMade, 2);
}

TEST(HostKitTest, TheHostOpensAddressesWhileItLives)
{
    {
        FakeHost host;
        Shell::Open(nullptr, "https://example.org/");
        EXPECT_EQ(host.opened, std::vector<std::string>{"https://example.org/"});
    }
    // Its handler is gone with it.
    EXPECT_FALSE(Shell::SetOpenHandler({}));
}
