#include "platform/ModalWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Writes down what a modal showing does; its wait runs what the test gives
// it, as a host's events would run during the wait.
class FakeModalWindow : public TModalWindow {
public:
    void ClientSizeChanged() override {}
    void AreasChanged(const std::vector<TRect>&) override {}
    void Show() override { log += "show "; }
    void Hide() override { log += "hide "; }

    std::function<void()> duringWait;
    std::string log;

private:
    void WaitForEnd() override
    {
        log += "wait ";
        if (duringWait)
            duringWait();
        log += Ended() ? "ended " : "not-ended ";
    }
    void ModalEnded() override { log += "told "; }
};

}  // namespace

TEST(ModalWindowTest, AShowingWaitsForTheResultThatEndModalGivesAndHidesTheWindowAfter)
{
    FakeModalWindow window;
    window.duringWait = [&window] { window.EndModal(mrOk); };
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_EQ(window.log, "show wait told ended hide ");
}

TEST(ModalWindowTest, AResultLeftBeforeAShowingDoesNotEndTheNextOne)
{
    FakeModalWindow window;
    window.EndModal(mrOk);
    EXPECT_EQ(window.log, "");
    // A wait that ends with no result (the program's loop quit) is a Cancel.
    EXPECT_EQ(window.ShowModal(), mrCancel);
    EXPECT_EQ(window.log, "show wait not-ended hide ");
}
