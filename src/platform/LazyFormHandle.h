#pragma once

#include "Form.h"

#include <functional>
#include <memory>
#include <vector>

// A form's window made when the form is first shown. The about box waits
// hidden from start-up on and most runs never show it, so a host need not
// build its window before it is needed, nor hold up the first frame with
// it; the window is then built from the form as it stands.
class TLazyFormHandle final : public TFormHandle {
public:
    using Factory = std::function<std::unique_ptr<TFormHandle>()>;

    explicit TLazyFormHandle(Factory factory) : factory(std::move(factory)) {}

    TFormHandle& window()
    {
        if (!real)
            real = factory();
        return *real;
    }
    bool built() const { return real != nullptr; }
    // The window if it has been made, without making it.
    TFormHandle* builtWindow() const { return real.get(); }

    void ClientSizeChanged() override
    {
        if (real)
            real->ClientSizeChanged();
    }
    void AreasChanged(const std::vector<TRect>& areas) override
    {
        if (real)
            real->AreasChanged(areas);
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

// The platform's window behind a form's handle: the handle itself, or a
// lazy handle's window once it has been made; null before that.
inline TFormHandle* BuiltWindow(TFormHandle* handle)
{
    if (auto* lazy = dynamic_cast<TLazyFormHandle*>(handle))
        return lazy->builtWindow();
    return handle;
}
