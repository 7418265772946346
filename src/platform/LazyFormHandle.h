#pragma once

#include "Form.h"

#include <functional>
#include <memory>

// A form's window made when the form is first shown. The about box waits
// hidden from start-up on and most runs never show it, so a host need not
// build its window before it is needed, nor hold up the first frame with
// it; the window is then built from the form as it stands.
class LazyFormHandle : public TFormHandle {
public:
    using Factory = std::function<std::unique_ptr<TFormHandle>()>;

    explicit LazyFormHandle(Factory factory) : factory(std::move(factory)) {}

    TFormHandle& window()
    {
        if (!real)
            real = factory();
        return *real;
    }
    bool built() const { return real != nullptr; }

    void ClientSizeChanged() override
    {
        if (real)
            real->ClientSizeChanged();
    }
    void AreaChanged(const TRect& area) override
    {
        if (real)
            real->AreaChanged(area);
    }
    void Show() override { window().Show(); }
    void Hide() override
    {
        if (real)
            real->Hide();
    }
    TModalResult ShowModal() override { return window().ShowModal(); }
    void EndModal(TModalResult result) override
    {
        if (real)
            real->EndModal(result);
    }

private:
    Factory factory;
    std::unique_ptr<TFormHandle> real;
};
