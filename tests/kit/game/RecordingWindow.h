#pragma once

#include "platform/Form.h"

#include <functional>
#include <vector>

// The updates a form sends to the screen, each the areas it puts there.
using TUpdates = std::vector<std::vector<TRect>>;

// A form's window that writes down every update the form sends it. Its
// modal loop is whatever the test hands it.
class TRecordingWindow : public TFormHandle {
public:
    explicit TRecordingWindow(TUpdates& sent) : sent(sent) {}
    void ClientSizeChanged() override {}
    void AreasChanged(const std::vector<TRect>& areas) override { sent.push_back(areas); }
    void Show() override {}
    void Hide() override {}
    TModalResult ShowModal() override
    {
        if (modalLoop)
            modalLoop();
        return mrOk;
    }
    void EndModal(TModalResult) override {}

    std::function<void()> modalLoop;

private:
    TUpdates& sent;
};
